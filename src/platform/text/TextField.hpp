#pragma once
// A display object that shows text: literal by default, or read as the small markup subset when
// the text comes from the client's own templates. Its box is either explicit (width, height) or
// sized to the text, optionally up to a maximum width. It draws as one batch of glyph quads.

#include "platform/display/DisplayObject.hpp"
#include "platform/text/TextEngine.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class Texture;

class TextField : public DisplayObject {
public:
    explicit TextField(std::string text = {}, TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    /// Reads the text as markup (<b>, <i>, <font color>). Never for text from outside.
    bool markup() const { return markup_; }
    void setMarkup(bool on);
    bool wordWrap() const { return box_.wordWrap; }
    void setWordWrap(bool on);
    bool ellipsis() const { return box_.ellipsis; }
    void setEllipsis(bool on);

    /// The box; none sizes that side to the text.
    std::optional<double> boxWidth() const { return box_.width; }
    std::optional<double> boxHeight() const { return box_.height; }
    void setBoxWidth(std::optional<double> w);
    void setBoxHeight(std::optional<double> h);
    void setBoxSize(std::optional<double> w, std::optional<double> h);
    std::optional<double> maxWidth() const { return box_.maxWidth; }
    void setMaxWidth(std::optional<double> w);

    /// The text's own size in points, as laid out now.
    double textWidth() const;
    double textHeight() const;
    /// The box size: explicit sides as set, others the text's.
    double boxedWidth() const;
    double boxedHeight() const;
    int lineCount() const;
    bool truncated() const;
    /// The quads as laid out (for tests and measuring).
    const TextLayout& layout() const;

    /// Frees the textures of the glyph atlas pages (they are made again when next drawn). Called
    /// while the renderer that drew them still lives, before it goes away.
    static void releasePageTextures();

    /// The control that draws with this field has just given it its styles and its text; `stylesChanged`
    /// tells a refresh of the styles from one of the text alone. A field that picks its own font hooks in here.
    virtual void styled(bool stylesChanged) { (void)stylesChanged; }

    void render(Painter& painter) const override;
    void dispose() override;

protected:
    Rect localBounds() const override;

private:
    void invalidate() { dirty_ = true; }
    const TextLayout& ensure(double pixelsPerPoint) const;
    double currentScale() const;

    std::string text_;
    TextFormat format_;
    bool markup_ = false;
    TextBox box_;
    mutable TextLayout layout_;
    mutable bool dirty_ = true;
    mutable double laidOutScale_ = 0;
};

} // namespace mrv
