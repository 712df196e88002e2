// The built prop bundle holds every symbol, child and label that the fighter views rely on.

#include "platform/timeline/TimelineData.hpp"
#include "platform/timeline/TimelineImage.hpp"
#include "platform/timeline/TimelineLibrary.hpp"
#include "platform/timeline/TimelineMovie.hpp"

#include <SDL2/SDL_thread.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace mrv {
namespace {

// A file that cannot be opened gives an empty vector, not an error. The callers check for that, so
// a missing asset build is told apart from a broken bundle.
std::vector<std::uint8_t> propBundleBytes() {
    std::ifstream in(MRV_BINARY_DIR "/assets/interObjects/hd/fla.zip", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<TimelineLibrary> loadPropBundle() {
    const auto zip = propBundleBytes();
    return zip.empty() ? nullptr : TimelineLibrary::fromBytes(zip);
}

// The library is loaded once and shared, while each test makes its own movies from it and may
// change them freely. If the load gave nothing, the assertion in SetUp fails and the test's body
// does not run, so the bodies use the library without checking it.
class FighterBundle : public ::testing::Test {
protected:
    static void SetUpTestSuite() { library = loadPropBundle(); }
    void SetUp() override {
        ASSERT_NE(library, nullptr) << "the asset build did not make assets/interObjects/hd/fla.zip";
    }
    static std::shared_ptr<TimelineLibrary> library;
};
std::shared_ptr<TimelineLibrary> FighterBundle::library;

// Gives null both when no child has the name and when the child is not a movie, so a check against
// null pins the kind as well. The pointer does not own the child: the parent has to stay alive
// while it is used.
TimelineMovie* childMovie(const DisplayObjectContainer& parent, const std::string& name) {
    return dynamic_cast<TimelineMovie*>(parent.childByName(name));
}

// Every part that changes with a skin has a "default" frame.
void expectSkinPart(const DisplayObjectContainer& parent, const std::string& name) {
    const auto part = childMovie(parent, name);
    // A failed assertion leaves only this helper, so the caller goes on and the other missing
    // parts are reported in the same run.
    ASSERT_NE(part, nullptr) << name;
    EXPECT_TRUE(part->hasLabel("default")) << name;
}

TEST_F(FighterBundle, CharHasEveryAnimationWithBodyAndLegs) {
    const auto chr = library->createMovie("char");
    ASSERT_NE(childMovie(*chr, "bodyAsset"), nullptr);
    const char* legs[] = {"leg 1 p 1", "leg 1 p 2", "leg 1 p 3", "leg 2 p 1", "leg 2 p 2", "leg 2 p 3"};
    for (const char* name : {"stay", "run", "runBack", "jump", "climb", "crouch", "crouchWalk", "crouchWalkBack"}) {
        SCOPED_TRACE(name);
        TimelineMovie* anim = childMovie(*chr, name);
        ASSERT_NE(anim, nullptr);
        ASSERT_NE(childMovie(*anim, "body"), nullptr);
        // The upper body is put in here at run time. Anything already inside would be drawn along
        // with it.
        EXPECT_EQ(childMovie(*anim, "body")->numChildren(), 0) << "the body holder is empty";
        // Climbing keeps its leg parts one level deeper, in a movie of their own with its own
        // labels. In the other animations they are direct children, and the holder is the
        // animation itself.
        TimelineMovie* legHolder = std::string(name) == "climb" ? childMovie(*anim, "legs") : anim;
        ASSERT_NE(legHolder, nullptr);
        for (const char* leg : legs)
            expectSkinPart(*legHolder, leg);

        // Frame 0 is labelled, and a "loop" is reached through a "last" that is not the final frame.
        for (const TimelineMovie* movie : {anim, legHolder}) {
            ASSERT_FALSE(movie->labels().empty());
            EXPECT_EQ(movie->labels().front().frame, 0);
            // Three shapes are allowed. With a "loop", the order is "loop", "last", then at least
            // one more frame. Without one, a movie of several frames has "last" on its final
            // frame, so 20 frames put it at 19. A single frame needs neither label.
            if (movie->hasLabel("loop")) {
                EXPECT_LT(movie->frameOfLabel("loop"), movie->frameOfLabel("last"));
                EXPECT_LT(movie->frameOfLabel("last"), movie->numFrames() - 1);
            } else if (movie->numFrames() > 1) {
                EXPECT_EQ(movie->frameOfLabel("last"), movie->numFrames() - 1);
            }
        }
    }
    TimelineMovie* climbLegs = childMovie(*childMovie(*chr, "climb"), "legs");
    EXPECT_TRUE(climbLegs->hasLabel("start"));
}

TEST_F(FighterBundle, UpperBodyHasHeadTorsoGunAndFlag) {
    const auto body = library->createMovie("bodyAsset");
    const auto head = childMovie(*body, "head");
    ASSERT_NE(head, nullptr);
    // Two levels share this name: the outer "head" holds the face and the hat, and the inner one
    // is the face, whose labels are the emotions.
    const auto face = childMovie(*head, "head");
    ASSERT_NE(face, nullptr);
    for (const char* emotion : {"default", "dead", "attack", "critical"})
        EXPECT_TRUE(face->hasLabel(emotion));
    expectSkinPart(*head, "hat");
    for (const char* part : {"neck", "torso 1", "torso 2", "torso 3"})
        expectSkinPart(*body, part);
    // A few skins of each slot have frames of their own (the rest fall back to "default").
    EXPECT_TRUE(childMovie(*head, "hat")->hasLabel("yourbunnywrote"));
    EXPECT_TRUE(childMovie(*body, "torso 1")->hasLabel("casual_red"));
    EXPECT_TRUE(childMovie(*body, "torso 3")->hasLabel("shorts_blue")) << "the third torso part wears the legs skin";
    const auto gun = childMovie(*body, "gun");
    ASSERT_NE(gun, nullptr);
    // The bare-handed clip is part of the holder from the start, while weapon clips are added next
    // to it later.
    ASSERT_NE(childMovie(*gun, "punch"), nullptr);
    TimelineMovie* skin = childMovie(*childMovie(*body, "flag"), "skin");
    ASSERT_NE(skin, nullptr);
    // Both colours are there side by side as movies of their own. The stick and the base are plain
    // images, which is why they are cast to another type below.
    EXPECT_NE(childMovie(*skin, "flag_red"), nullptr);
    EXPECT_NE(childMovie(*skin, "flag_blue"), nullptr);
    EXPECT_NE(dynamic_cast<TimelineImage*>(skin->childByName("stick")), nullptr);
    EXPECT_NE(dynamic_cast<TimelineImage*>(skin->childByName("base")), nullptr);
    EXPECT_NE(childMovie(*body, "defence_effect"), nullptr);
}

// The weapon clips and the punch bring the arms with them, so both are checked against this one
// list of names.
const char* const kArms[] = {"arm1part1", "arm1part2", "arm1part3", "arm2part1", "arm2part2", "arm2part3"};

TEST_F(FighterBundle, WeaponsAndPunchHaveTheirPartsAndLabels) {
    // Every weapon of the catalogue that a fighter can hold.
    for (const std::string weapon :
         {"tt",      "beretta",      "usp_supr", "desert_eagle", "magnum44", "obrez", "mossberg", "benelli",
          "saiga",   "spas",         "scorpion", "uzi",          "mp5_supr", "ump",   "p90",      "vector",
          "vityaz",  "ak47",         "m16",      "famas",        "aug_a3",   "ak12",  "tavor",    "m79",
          "bazooka", "snow_blaster", "mgl_hw",   "smaw",         "m21",      "ssg",   "m40",      "grizzly",
          "hk21",    "mg42",         "negev",    "minigun",      "machete"}) {
        SCOPED_TRACE(weapon);
        const auto clip = library->createMovie(weapon);
        EXPECT_NE(childMovie(*clip, "gun"), nullptr);
        // Looked up without a cast: only its position is read, so it may be any kind of display
        // object.
        EXPECT_NE(clip->childByName("firePoint"), nullptr);
        for (const char* arm : kArms)
            expectSkinPart(*clip, arm);
        for (const char* action : {"_attack", "_reload"}) {
            // The labels are built from the symbol's name: "ak47" needs "ak47_attack" and
            // "ak47_attack_stop", and the same pair for "_reload". Renaming a weapon's symbol
            // therefore means renaming its labels too.
            const int start = clip->frameOfLabel(weapon + action);
            EXPECT_GT(start, 0) << "frame 0 is the rest pose";
            EXPECT_GT(clip->frameOfLabel(weapon + action + "_stop"), start);
        }
        // The muzzle lies ahead of the shoulder, where shots start.
        EXPECT_GT(clip->childByName("firePoint")->x(), 15.0);
    }
    const auto punch = library->createMovie("punch");
    for (const char* arm : kArms)
        expectSkinPart(*punch, arm);
    EXPECT_EQ(punch->labels().front().frame, 0);
    EXPECT_EQ(punch->frameOfLabel("unarmed_attack_stop"), punch->numFrames() - 1);
    // At least three frames must follow the hit: in a clip of 12 frames, "hit" may be at frame 8
    // at the latest, with 9, 10 and 11 after it.
    EXPECT_LE(punch->frameOfLabel("hit"), punch->numFrames() - 4);
}

TEST_F(FighterBundle, PreviewRagdollAndEffectSymbolsExist) {
    for (const char* name : {"profile_char", "profile_char_flipped"}) {
        const auto preview = library->createMovie(name);
        // Arms and legs sit together in this one movie, and the arms are spelled "arm 1 part1"
        // here, not "arm1part1" as in the weapon clips. A list of part names cannot be shared
        // between the two.
        TimelineMovie* anim = childMovie(*preview, "anim");
        ASSERT_NE(anim, nullptr) << name;
        for (const char* part : {"neck", "arm 1 part1", "arm 1 part2", "arm 1 part3", "arm 2 part1", "arm 2 part2",
                                 "arm 2 part3", "torso 1", "torso 2", "torso 3", "leg 1 p 1", "leg 1 p 2", "leg 2 p 1",
                                 "leg 2 p 2", "leg 1 p 3", "leg 2 p 3"})
            expectSkinPart(*anim, part);
        expectSkinPart(*childMovie(*anim, "head"), "hat");
        expectSkinPart(*childMovie(*anim, "head"), "head");
    }
    for (const char* name :
         {"ragdollhead", "ragdollneck", "ragdolltorsop1", "ragdolltorsop2", "ragdolltorsop3", "ragdollarm1p1",
          "ragdollarm1p2", "ragdollarm1p3", "ragdollarm2p1", "ragdollarm2p2", "ragdollarm2p3", "ragdollleg1p1",
          "ragdollleg1p2", "ragdollleg1p3", "ragdollleg2p1", "ragdollleg2p2", "ragdollleg2p3"}) {
        const auto part = library->createMovie(name);
        ASSERT_NE(part->childAt(0), nullptr) << name;
        // The skin is checked by its place as well as its name: it has to be the first child of
        // each ragdoll part.
        EXPECT_EQ(part->childAt(0)->name(), "skin") << name;
    }
    const auto ragdollHead = library->createMovie("ragdollhead");
    TimelineMovie* headSkin = childMovie(*ragdollHead, "skin");
    EXPECT_TRUE(childMovie(*headSkin, "head")->hasLabel("dead"));
    expectSkinPart(*headSkin, "hat");

    const auto bullet = library->createMovie("bullet_skin");
    EXPECT_EQ(childMovie(*bullet, "trace")->numFrames(), 2);
    EXPECT_NE(dynamic_cast<TimelineImage*>(bullet->childByName("impact")), nullptr);
    EXPECT_GT(library->createMovie("muzzle_flash")->numFrames(), 1);
    const auto explosion = library->createMovie("explosion");
    // Each variant is a child movie of its own with at least five frames, not a label on a shared
    // timeline.
    for (const char* variant : {"normal", "snow"})
        EXPECT_GT(childMovie(*explosion, variant)->numFrames(), 4);
}

TEST_F(FighterBundle, PickupsAimAndPowerUpTimerHaveTheirParts) {
    const auto mapItem = library->createMovie("map_item");
    for (const char* child :
         {"grenade_mapskin", "medkit_mapskin", "weapon_mapskin", "ammo_mapskin", "power_damage_mapskin",
          "power_defence_mapskin", "power_invisibility_mapskin", "power_speed_mapskin"})
        EXPECT_NE(childMovie(*mapItem, child), nullptr) << child;
    // The weapon pick-up is one movie with a label for each weapon, unlike the other kinds of
    // pick-up, which are separate children of the item.
    TimelineMovie* weapons = childMovie(*mapItem, "weapon_mapskin");
    for (const char* weapon : {"tt", "scorpion", "machete", "minigun", "vityaz"})
        EXPECT_TRUE(weapons->hasLabel(weapon));
    EXPECT_NE(childMovie(*childMovie(*mapItem, "medkit_mapskin"), "anim"), nullptr);

    const auto flag = library->createMovie("flag_mapskin");
    TimelineMovie* skin = childMovie(*flag, "skin");
    ASSERT_NE(skin, nullptr);
    EXPECT_NE(childMovie(*skin, "flag_blue"), nullptr);
    EXPECT_NE(skin->childByName("base"), nullptr);

    const auto explosive = library->createMovie("explosive");
    // One symbol serves these projectiles, with the weapon's name as the label. "nano" is needed
    // here although it is not among the weapon clips checked above.
    for (const char* weapon : {"m79", "nano", "smaw", "mgl_hw", "bazooka", "snow_blaster"})
        EXPECT_TRUE(explosive->hasLabel(weapon)) << weapon;

    const auto aim = library->createMovie("aim");
    for (const char* arm : {"up", "down", "left", "right"})
        EXPECT_NE(childMovie(*aim, arm), nullptr) << arm;

    const auto timers = library->createMovie("power_up_timers");
    for (const char* icon : {"power_damage", "power_defence", "power_invisibility", "power_speed"})
        EXPECT_NE(dynamic_cast<TimelineImage*>(timers->childByName(icon)), nullptr) << icon;
    EXPECT_GT(childMovie(*timers, "progress")->numFrames(), 10);
}

// The fighter view moves the upper body between the animations' holders, mirrors the holder and
// adds weapon clips to the gun holder; playing must keep all of that.
TEST_F(FighterBundle, AnimationsKeepWhatTheFighterViewPutsIntoThem) {
    const auto chr = library->createMovie("char");
    // Taken before the body leaves its parent, so this pointer keeps it alive while no container
    // holds it.
    auto body = chr->childByName("bodyAsset")->self();
    TimelineMovie* gunHolder = childMovie(*dynamic_cast<TimelineMovie*>(body.get()), "gun");
    gunHolder->addChild(library->createMovie("ak47"));
    body->removeFromParent();
    // "run" comes twice, with another animation between, so the body also goes back into a holder
    // that it has left before.
    for (const char* name : {"run", "stay", "run", "crouchWalk"}) {
        SCOPED_TRACE(name);
        TimelineMovie* anim = childMovie(*chr, name);
        TimelineMovie* holder = childMovie(*anim, "body");
        holder->setScaleX(-1.0);
        holder->setRotation(0.3);
        holder->addChild(body);
        anim->gotoFrame(0);
        anim->play();
        // The height at frame 0 is the one to compare with. It is read after the jump to that
        // frame, since the holder may stand elsewhere before it.
        const double y0 = holder->y();
        bool bobbed = false;
        // 90 steps are one and a half seconds of play. On reaching the final frame the animation
        // is sent back to 0 by hand, so in a shorter one the start is applied again over the
        // changed holder.
        for (int tick = 0; tick < 90; ++tick) {
            anim->advanceTime(1.0 / 60.0);
            if (anim->currentFrame() == anim->numFrames() - 1) anim->gotoFrame(0), anim->play();
            bobbed = bobbed || holder->y() != y0;
        }
        EXPECT_EQ(body->parent(), holder);
        // The comparison is exact on purpose: the timeline may move the holder, but must not write
        // its scale or rotation, not even with nearly the same value.
        EXPECT_EQ(holder->scaleX(), -1.0);
        EXPECT_EQ(holder->rotation(), 0.3);
        EXPECT_TRUE(bobbed) << "the animation moves the holder";
    }
    // The clip was added without being given a name, so this also shows that a created movie
    // carries the name of its symbol.
    EXPECT_NE(gunHolder->childByName("ak47"), nullptr);
    EXPECT_NE(gunHolder->childByName("punch"), nullptr);
}

TEST_F(FighterBundle, LoaderWaitsForTheDelegateToDecodeEachPage) {
    std::vector<std::function<void()>> pending;
    TimelineLibraryLoader::Delegate delegate;
    // Each page's decoding is put off until the loader has been destroyed. The page is captured by
    // reference, so the load itself has to keep its pages alive until "done" has been called.
    delegate.decodeImage = [&](const TimelineAtlasPage& page, std::function<void(std::optional<PixelImage>)> done) {
        pending.push_back([&page, done] { done(decodeAtlasImage(page.png)); });
    };
    // Ignores the rate it is given and answers 60, which the finished library must then report as
    // its own.
    delegate.movieFrameRate = [](double) { return 60.0; };
    std::shared_ptr<TimelineLibrary> loaded;
    std::string error;
    {
        TimelineLibraryLoader loader(delegate);
        loader.load(
            propBundleBytes(), [&](std::shared_ptr<TimelineLibrary> l) { loaded = std::move(l); },
            [&](const std::string& e) { error = e; });
    }
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(loaded, nullptr) << "nothing is reported before the pages are decoded";
    for (std::size_t i = 0; i < pending.size(); ++i)
        pending[i](); // later, after the loader is gone
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(loaded->frameRate(), 60.0);
    const auto texture = loaded->imageTexture("face_default");
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->base().pixels(), nullptr);
    EXPECT_EQ(texture->scale(), 1.5);

    // This delegate answers at once, from inside the decode call, with no picture. The frame rate
    // function is left empty, and the load must end in the error callback alone.
    TimelineLibraryLoader failing({[](const TimelineAtlasPage&, auto done) { done(std::nullopt); }, {}});
    // Dropped first, or the library of the first load would still be here and hide whether this
    // one reported success.
    loaded.reset();
    failing.load(
        propBundleBytes(), [&](std::shared_ptr<TimelineLibrary> l) { loaded = std::move(l); },
        [&](const std::string& e) { error = e; });
    EXPECT_EQ(loaded, nullptr);
    EXPECT_NE(error.find("cannot decode"), std::string::npos);
}

TEST(LevelBundle, LoaderWithoutADelegateGivesEachPageItsOwnPicture) {
    std::ifstream in(MRV_BINARY_DIR "/assets/levels/warehouse/hd/fla.zip", std::ios::binary);
    const std::vector<std::uint8_t> zip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(zip.empty()) << "the asset build did not make the warehouse's bundle";
    // Parsed a second time, apart from the loader, to know which image lies on which page and what
    // each page's file holds.
    const TimelineLibraryData data = parseTimelineBundle(zip);
    ASSERT_GE(data.atlases.size(), 2u) << "a level of more than one page";
    // The caller's thread keeps its SDL thread-local state, which holds its current GL window: a swap on a thread
    // that lost it shows nothing more.
    const SDL_TLSID callersOwn = SDL_TLSCreate();
    int marker = 0;
    // The slot holds the address of a local variable, so it gets no destructor. After the load the
    // same address must still be there.
    ASSERT_EQ(SDL_TLSSet(callersOwn, &marker, nullptr), 0);
    std::shared_ptr<TimelineLibrary> loaded;
    std::string error;
    // The loader is a temporary that is gone after this statement, and the result is checked right
    // below: without a delegate, the load reports before it returns.
    TimelineLibraryLoader().load(
        zip, [&](std::shared_ptr<TimelineLibrary> l) { loaded = std::move(l); },
        [&](const std::string& e) { error = e; });
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(SDL_TLSGet(callersOwn), &marker) << "the loader cleared its caller's thread-local state";
    // The pages are checked side by side and kept as their files: each image's page holds that page's own picture.
    for (std::size_t page = 0; page < data.atlases.size(); ++page) {
        SCOPED_TRACE(page);
        // One image is enough to reach a page's texture, but each page must have at least one. A
        // page that no image uses fails here.
        const auto image = std::find_if(data.images.begin(), data.images.end(),
                                        [&](const TimelineImageData& i) { return std::size_t(i.atlas) == page; });
        ASSERT_NE(image, data.images.end());
        const auto texture = loaded->imageTexture(image->name);
        ASSERT_NE(texture, nullptr);
        const PixelImage* pixels = texture->base().pixels();
        // The page's file is decoded again here as the reference. Comparing all pixels, not just
        // the size, is what tells two pages of equal size apart.
        const auto expected = decodeAtlasImage(data.atlases[page].png);
        ASSERT_TRUE(pixels && expected);
        EXPECT_EQ(pixels->width, expected->width);
        EXPECT_TRUE(pixels->rgba == expected->rgba);
    }
}

TEST(UiBundle, HasTheBusyIndicatorAndBothJoysticks) {
    std::ifstream in(MRV_BINARY_DIR "/assets/ui/hd/fla.zip", std::ios::binary);
    const std::vector<std::uint8_t> zip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(zip.empty()) << "the asset build did not make assets/ui/hd/fla.zip";
    const auto ui = TimelineLibrary::fromBytes(zip, false);
    EXPECT_GT(ui->createMovie("loading")->numFrames(), 1);
    for (const char* name : {"move_joystick", "aim_joystick"}) {
        SCOPED_TRACE(name);
        const auto joystick = ui->createMovie(name);
        EXPECT_NE(dynamic_cast<TimelineImage*>(joystick->childByName("bg")), nullptr);
        TimelineMovie* stick = childMovie(*joystick, "stick");
        // The knob is a movie inside the joystick, and each of the two levels has its own "bg"
        // image.
        ASSERT_NE(stick, nullptr);
        EXPECT_NE(dynamic_cast<TimelineImage*>(stick->childByName("bg")), nullptr);
    }
    const auto aim = ui->createMovie("aim_joystick");
    EXPECT_NE(dynamic_cast<TimelineImage*>(aim->childByName("autoAimBg")), nullptr);
    // The loop above has already asserted that this joystick has its "stick", so the result is
    // used here without another check.
    DisplayObject* action = childMovie(*aim, "stick")->childByName("actionBtn");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->scaleX(), 0.5) << "drawn at its resting size";
    EXPECT_EQ(action->x(), 0.0) << "its pivot is the knob's centre";
}

} // namespace
} // namespace mrv
