/*
 * Turns an XML description into an Emitter in one pass. The root's attributes size the emitter,
 * then each child element in document order becomes a clock, an initialiser or an action, and the
 * emitter takes ownership of it. The first element that cannot be used ends the build, and the
 * half-built emitter is destroyed with everything already added to it.
 */
#include "platform/particles/EmitterBuilder.hpp"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace mrv {

namespace {

// The fallback serves a missing attribute only: text that is present but not a number reads as 0.
double num(const pugi::xml_node& n, const char* name, double fallback = 0) {
    return n.attribute(name).as_double(fallback);
}

// Parses the whole text as hexadecimal and keeps the low 24 bits: "#FF8000" and "80FF8000" both
// give 0xFF8000. One stray character, as in "red", gives the fallback instead of a partial value.
std::uint32_t colour(const char* text, std::uint32_t fallback) {
    if (!text || !*text) return fallback;
    if (*text == '#') ++text;
    char* end = nullptr;
    unsigned long v = std::strtoul(text, &end, 16);
    return end && *end == 0 ? std::uint32_t(v & 0xFFFFFF) : fallback;
}

// Looks at the first child alone and ignores later ones. An empty holder yields a null node with
// an empty name, so it ends in the same null as an unknown shape. Missing coordinates read as 0.
std::unique_ptr<Zone> zoneOf(const pugi::xml_node& holder) {
    pugi::xml_node z = holder.first_child();
    const std::string kind = z.name();
    if (kind == "line")
        return std::make_unique<LineZone>(Point{num(z, "x1"), num(z, "y1")}, Point{num(z, "x2"), num(z, "y2")});
    if (kind == "circle")
        return std::make_unique<CircleZone>(Point{num(z, "x"), num(z, "y")}, num(z, "outer"), num(z, "inner"));
    if (kind == "rect")
        return std::make_unique<RectangleZone>(Rect{num(z, "x"), num(z, "y"), num(z, "width"), num(z, "height")});
    if (kind == "point") return std::make_unique<PointZone>(Point{num(z, "x"), num(z, "y")});
    return nullptr;
}

} // namespace

std::unique_ptr<Emitter> buildEmitter(std::string_view xml, std::string id, std::uint64_t seed, std::string* error) {
    // The sole writer of `error`: a successful build leaves the caller's string as it was, so the
    // returned pointer is what tells success.
    auto fail = [&](std::string why) -> std::unique_ptr<Emitter> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return fail("not XML");
    pugi::xml_node root = doc.child("emitter");
    if (!root) return fail("no <emitter> element");
    // A missing capacity means the maximum. The clamp below raises 0 or -5 to 1 and lowers
    // anything above the maximum to it.
    const int capacity = root.attribute("capacity").as_int(Emitter::MAX_PARTICLES);
    auto emitter = std::make_unique<Emitter>(std::move(id), std::clamp(capacity, 1, Emitter::MAX_PARTICLES), seed);
    for (pugi::xml_node n : root.children()) {
        const std::string kind = n.name();
        if (kind == "clock") {
            // Any type other than "blast", a missing one included, makes a steady clock.
            if (std::strcmp(n.attribute("type").as_string(), "blast") == 0)
                emitter->setClock(std::make_unique<BlastClock>(n.attribute("count").as_int()));
            else
                emitter->setClock(std::make_unique<SteadyClock>(num(n, "rate")));
        } else if (kind == "position" || kind == "velocity") {
            auto zone = zoneOf(n);
            if (!zone) return fail("<" + kind + "> without a zone");
            if (kind == "position")
                emitter->addInitializer(std::make_unique<PositionInitializer>(std::move(zone)));
            else
                emitter->addInitializer(std::make_unique<VelocityInitializer>(std::move(zone)));
        } else if (kind == "lifetime" || kind == "scale" || kind == "alpha") {
            // Each bound defaults to 1 on its own, so <scale max="2"/> ranges from 1 to 2.
            auto target = kind == "lifetime" ? RangeInitializer::Target::Lifetime
                          : kind == "scale"  ? RangeInitializer::Target::Scale
                                             : RangeInitializer::Target::Alpha;
            emitter->addInitializer(std::make_unique<RangeInitializer>(target, num(n, "min", 1), num(n, "max", 1)));
        } else if (kind == "color") {
            emitter->addInitializer(std::make_unique<ColorInitializer>(
                colour(n.attribute("from").as_string(), 0xFFFFFF), colour(n.attribute("to").as_string(), 0xFFFFFF)));
        } else if (kind == "image") {
            emitter->addInitializer(std::make_unique<ImageInitializer>());
        } else if (kind == "age") {
            emitter->addAction(std::make_unique<AgeAction>(std::strcmp(n.attribute("ease").as_string(), "out") == 0));
        } else if (kind == "move") {
            emitter->addAction(std::make_unique<MoveAction>());
        } else if (kind == "accelerate") {
            emitter->addAction(std::make_unique<AccelerateAction>(num(n, "x"), num(n, "y")));
        } else if (kind == "drag") {
            emitter->addAction(std::make_unique<DragAction>(num(n, "value")));
        } else if (kind == "fade" || kind == "grow") {
            // With no attributes, both elements go from 1 at birth to 0 at death.
            auto target = kind == "fade" ? EnergyAction::Target::Alpha : EnergyAction::Target::Scale;
            emitter->addAction(std::make_unique<EnergyAction>(target, num(n, "birth", 1), num(n, "death", 0)));
        } else if (kind == "spawn") {
            // The emitter's name is passed on as text and not looked up here, so an unknown name
            // does not fail the build.
            emitter->addAction(
                std::make_unique<SpawnAction>(n.attribute("emitter").as_string(), n.attribute("count").as_int(1)));
        } else {
            // Stray text between elements also lands here, with an empty name; the parser's
            // default options drop comments and blank text.
            return fail("unknown element <" + kind + ">");
        }
    }
    return emitter;
}

} // namespace mrv
