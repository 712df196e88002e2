#pragma once
// What a player sees of the texts on a screen: the shown texts that are cut short by an ellipsis, and those that
// reach out of the panel or card holding them or run into another text.

#include "platform/controls/Button.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace mrv::test {

/// The texts shown below `root`: with some text, and visible up to `root`; in the order of a walk down the tree.
inline std::vector<const TextField*> shownTexts(const DisplayObject& root) {
    std::vector<const TextField*> texts;
    std::vector<const DisplayObject*> stack{&root};
    while (!stack.empty()) {
        const DisplayObject* object = stack.back();
        stack.pop_back();
        if (!object->visible()) continue;
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(object))
            for (const auto& child : container->children())
                stack.push_back(child.get());
        const auto* field = dynamic_cast<const TextField*>(object);
        if (field && !field->text().empty()) texts.push_back(field);
    }
    return texts;
}

/// Every shown text below `root` that is cut short by an ellipsis, in words.
inline std::vector<std::string> cutShort(const DisplayObject& root) {
    std::vector<std::string> faults;
    for (const TextField* field : shownTexts(root))
        if (field->truncated()) faults.push_back("\"" + field->text() + "\" is cut short");
    return faults;
}

/// The part of a text field that a player sees, in `root`'s coordinates: its bounds less what the scrollers around
/// it clip away (empty when it is scrolled out of their view).
inline Rect seenOf(const TextField& field, const DisplayObject& root) {
    Rect seen = field.bounds(&root);
    for (const DisplayObject* up = field.parent(); up && up != &root; up = up->parent())
        if (const auto* scroller = dynamic_cast<const Scroller*>(up); scroller && scroller->clipsContent())
            seen = seen.intersected(scroller->bounds(&root));
    return seen;
}

/// Every shown text below `root` that is cut short, that reaches out of a panel or card holding it (a group drawn
/// with a background), or that runs into another text, in words. A text in a scrolling row or list is judged by the
/// part of it in the scroller's view.
inline std::vector<std::string> overflowing(const DisplayObject& root) {
    std::vector<std::string> faults;
    struct Shown {
        const TextField* field;
        Rect at;
        const Button* button;
    };
    std::vector<Shown> texts;
    for (const TextField* field : shownTexts(root)) {
        const std::string quoted = "\"" + field->text() + "\"";
        if (field->truncated()) faults.push_back(quoted + " is cut short");
        const Rect text = seenOf(*field, root);
        if (text.isEmpty()) continue;
        for (const DisplayObject* box = field->parent(); box && box != &root; box = box->parent()) {
            const auto* group = dynamic_cast<const LayoutGroup*>(box);
            if (!group || !group->backgroundSkin()) continue;
            const Rect room = box->bounds(&root);
            if (text.x < room.x - 0.5 || text.right() > room.right() + 0.5) {
                faults.push_back(quoted + " spills out of its panel: " + std::to_string(text.x) + " to " +
                                 std::to_string(text.right()) + " in " + std::to_string(room.x) + " to " +
                                 std::to_string(room.right()));
                break;
            }
        }
        // A button's own texts (a label and an info line drawn as its icon) may lie close by design.
        const Button* button = nullptr;
        for (const DisplayObject* up = field->parent(); up && !button; up = up->parent())
            button = dynamic_cast<const Button*>(up);
        for (const auto& [other, at, otherButton] : texts) {
            if (button && button == otherButton) continue;
            const double across = std::min(text.right(), at.right()) - std::max(text.x, at.x);
            const double down = std::min(text.bottom(), at.bottom()) - std::max(text.y, at.y);
            if (across > 0.5 && down > 0.5) faults.push_back(quoted + " runs into \"" + other->text() + "\"");
        }
        texts.push_back({field, text, button});
    }
    return faults;
}

} // namespace mrv::test
