// The lobby table's item operations, skill changes, upgrades, chat pushes, guided tour and offers, with the test
// playing the server: requests are read back from the socket, answers delivered as the in-process server does.
#include "core/factory/ClassRegistry.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/commands/businessOperation/BusinessOperationCommands.hpp"
#include "game/commands/lobby/LobbyEconomyCommands.hpp"
#include "game/commands/lobby/LobbyRewardCommands.hpp"
#include "game/commands/lobby/LobbyRoomListCommands.hpp"
#include "game/commands/lobby/LobbyTourCommands.hpp"
#include "game/commands/main/SpecialOfferCommands.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/contexts/lobby/LobbyContextMessagesToCommandsMapping.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/enums/WizardStep.hpp"
#include "game/lobby/LobbyCommandFixture.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/ping/PingModel.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/state/States.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "game/player/PlayerFixture.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace mrv {
namespace {

using testing_player::parse;

// Holds a single mapping from the socket's RESPONSE message to the command for JSON answers. The
// fixture builds it before the lobby table and releases it after, so it is in place for as long as
// the lobby's own mappings are.
class StoreAnswerTable final : public AbstractMessagesToCommandsMapping {
public:
    using AbstractMessagesToCommandsMapping::AbstractMessagesToCommandsMapping;
    void mapMessagesToCommands() override {
        map<CommonSocketJSONResponseCommand>(SocketCommunicatorModelMessage::RESPONSE, {}, false);
    }
};

// Sets up the lobby with its real message table, so a test only delivers an answer and the table
// finds the handlers. A typical test calls start() or run(), reads the request with sent(), hands
// the answer to reply() and checks the models in between and afterwards. The player has id 7, the
// nickname "Hero", 5000 silver and 10 gold, and many expected values below rest on these.
struct LobbyEconomy : test::LobbyCommandFixture {
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    // SetUp registers this with the factory by reference, so it has to be a member that outlives
    // SetUp and could not be a local there.
    FrameClock frames;
    std::unique_ptr<StoreAnswerTable> storeTable;
    std::unique_ptr<LobbyContextMessagesToCommandsMapping> table;

    // Runs the base set-up first and, at the end, builds the two tables over models that are
    // already mapped. TearDown undoes this in the opposite order.
    void SetUp() override {
        LobbyCommandFixture::SetUp();
        testing_player::populateEnumerationsOnce();
        factory->mapObject<GlobalTimer>(timer);
        factory->mapToValue(typeKey<FrameClock>(), Value::ref(frames));
        // Mapped again under its interface, so that a command asking for IPingModel gets this same
        // object.
        auto ping = factory->get<PingModel>();
        factory->mapObject<IPingModel>(ping);
        both(factory->get<AlertModel>());
        both(factory->get<NetworkMonitorModel>());
        // The changeable and the read-only interface are mapped to one object, so a change made
        // through the first is seen through the second.
        auto services = factory->get<DesktopGameServicesModel>();
        factory->mapObject<IGameServicesModel>(services);
        factory->mapObject<IGameServicesModelImmutable>(services);
        // Has to come before the profile is set below: completedProfile() fills in the missing
        // items from this catalogue.
        catalogue->setData(std::make_shared<GameItemsSpecVo>(testing_player::catalogueJson()));
        user->setId(7).setNickname("Hero").setSilver(5000).setGold(10);
        user->setCurrentProfileData(std::make_shared<const ProfileVo>(completedProfile()));
        app->setSelectedMod(&Mod::CAREER);
        settings->setInitialLaunch(false);
        storeTable = AbstractMessagesToCommandsMapping::build<StoreAnswerTable>(*context);
        table = AbstractMessagesToCommandsMapping::build<LobbyContextMessagesToCommandsMapping>(*context, false, false);
        connect();
        // Each test starts unlocked, so a lock that remains at its end comes from the commands it
        // ran itself.
        app->setLocked(false, true);
    }
    // The tables go before the base is torn down, the lobby table first, so neither is left
    // listening to models the base takes apart.
    void TearDown() override {
        table.reset();
        storeTable.reset();
        LobbyCommandFixture::TearDown();
    }
    // The stored record lists only some of the items; the rest are added from the catalogue, so
    // that tests can look up weapons and armour the player does not own. The record is a local
    // copy and is changed in place, which leaves the shared text untouched for the next test.
    Json completedProfile() {
        Json record = parse(testing_player::profileRecord);
        PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
        return record;
    }
    // Valid only after SetUp has given the user a profile, since the pointer is dereferenced
    // without a check.
    ProfileModel& profile() { return *user->currentProfile(); }
    // Delivers an answer as if it came from the server. The data is wrapped with the action's id,
    // so a QUIT answer arrives as {"actionId": <id of QUIT>, "data": {"result": "OK"}}, and the id
    // decides which handler runs.
    void reply(const SocketAction& action, Json data) {
        connection->receiveJson(Json{{"actionId", action.id()}, {"data", std::move(data)}});
    }
    // Starts an item operation by its type name. The price is in silver and may be left out where
    // it plays no part, as when a weapon is taken off.
    void start(const char* type, int item, int silver = 0) {
        run<StartBusinessOperationCommand>({{"operationType", type}, {"itemId", item}, {"priceSilver", silver}});
    }
};

// Checks both halves of an operation: the start only sends the request and marks it as pending,
// and the profile and the balances change when the answer arrives.
TEST_F(LobbyEconomy, RentSendsTheDiscountedPriceAndAppliesOnlyTheServersAnswer) {
    start("RENT_WEAPON", 21, 1200);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::RENT_WEAPON.id());
    EXPECT_EQ(requests[0].body, (Json{{"id", 21}, {"rentOption", 4}, {"rentPrice", 1200}})) << "1500 less 20 %";
    EXPECT_FALSE(profile().getWeaponByIdImmutable(21)->isRentedForever()) << "nothing changes before the answer";
    EXPECT_EQ(user->silver(), 5000);

    // The answer holds the new balance, not the amount spent: 5000 less 1200 is 3800.
    reply(SocketAction::RENT_WEAPON, {{"result", "OK"}, {"user", {{"silver", 3800}}}});
    EXPECT_TRUE(profile().getWeaponByIdImmutable(21)->isRentedForever());
    EXPECT_EQ(user->silver(), 3800);
    EXPECT_EQ(user->gold(), 10) << "a balance the answer lacks is left alone";
    EXPECT_FALSE(app->locked());
    // Once the answer is applied, the operation must no longer be pending, or a repeated answer
    // would be applied again.
    EXPECT_FALSE(operation->waitServerValidation());
}

// There is one operation record and no queue. A second start before the first answer still sends
// its request, but the type, item and price of the first are gone from the record.
TEST_F(LobbyEconomy, ASecondStartOverwritesTheRecordAndIsSent) {
    start("RENT_WEAPON", 21, 1200);
    start("RENT_SKIN", 2, 300);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].actionId, SocketAction::RENT_SKIN.id());
    EXPECT_EQ(operation->type(), &BusinessOperationType::RENT_SKIN);
    EXPECT_EQ(operation->itemId(), 2);
    EXPECT_EQ(operation->silverPrice(), 300);
    EXPECT_TRUE(operation->waitServerValidation());
}

// Taking a weapon off and putting it on share one action, and the request holds just the weapon's
// id. The answer says neither which weapon nor which direction is meant, so both come from the
// pending operation.
TEST_F(LobbyEconomy, UnequipSendsTheEquipActionAndARepeatedAnswerTogglesNothing) {
    // Weapon 40 has to be worn at the start; otherwise the checks for "not equipped" below would
    // pass without the command doing anything.
    ASSERT_TRUE(profile().getWeaponByIdImmutable(40)->isEquipped());
    start("UNEQUIP_WEAPON", 40);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::EQUIP_WEAPON.id());
    EXPECT_EQ(requests[0].body, (Json{{"id", 40}}));
    reply(SocketAction::EQUIP_WEAPON, {{"result", "OK"}});
    EXPECT_FALSE(profile().getWeaponByIdImmutable(40)->isEquipped());
    // The first answer has ended the operation. If the second were applied too, it could switch
    // the weapon back on or repeat a change nobody asked for.
    reply(SocketAction::EQUIP_WEAPON, {{"result", "OK"}});
    EXPECT_FALSE(profile().getWeaponByIdImmutable(40)->isEquipped()) << "the late copy is not applied";
    EXPECT_EQ(user->silver(), 5000) << "an answer without \"user\" keeps the balances";
}

// Walks through the ways an operation can fail: an armour the catalogue lacks is ignored, an
// unknown weapon id throws, the server refuses, and an unknown operation name throws. After the
// first three, no operation may be left pending.
TEST_F(LobbyEconomy, FailedOrUnknownItemsChangeNothing) {
    start("RENT_ARMOR", 99, 100);
    EXPECT_TRUE(sent().empty()) << "an armour the catalogue lacks is not rented";
    EXPECT_FALSE(operation->waitServerValidation());
    EXPECT_THROW(start("RENT_WEAPON", 999), std::out_of_range);
    EXPECT_FALSE(operation->waitServerValidation()) << "a failed lookup leaves no operation pending";

    start("RENT_ARMOR", 2, 1000);
    ASSERT_EQ(sent().size(), 1u);
    // The refusal carries a balance of 0 on purpose: the silver must stay at 5000, which shows
    // that the user data of a failed answer is not read.
    reply(SocketAction::RENT_ARMOR, {{"result", "ERROR"}, {"reason", "NOT_ENOUGH_MONEY"}, {"user", {{"silver", 0}}}});
    EXPECT_FALSE(profile().getArmorByIdImmutable(2)->isRentedForever());
    EXPECT_EQ(user->silver(), 5000);
    EXPECT_FALSE(operation->waitServerValidation()) << "the next operation may start";
    // The type name is looked up in a fixed set, and a name outside it is an error of the caller,
    // not something to skip in silence.
    EXPECT_THROW(start("REPAIR_EVERYTHING", 1), std::invalid_argument);
}

// Two ways of spending points are covered: a skill raise, where the server's answer sets the
// levels and the points left, and a weapon upgrade, where the client takes off one point itself
// and ignores the count in the answer.
TEST_F(LobbyEconomy, SkillRaiseListsNewArmourAndUpgradeSpendsOnePoint) {
    int unlocked = 0;
    profile().addMessageListener(ProfileModelMessage::ARMOR_UNLOCKED, [&](IMessage&) { ++unlocked; });
    run<IncSkillCommand>({{"skillId", 2}});
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::INCREASE_SKILL.id());
    EXPECT_EQ(requests[0].body, (Json{{"skill", 2}}));
    // The answer lists all skill levels, not only the raised one. Defence 3 and health 4 are the
    // two the checks below depend on; the weapon list is empty, as a skill raise changes no
    // weapon.
    reply(
        SocketAction::INCREASE_SKILL,
        {{"result", "OK"},
         {"user",
          {{"skillPoints", 1},
           {"skill", {{"accuracy", 1}, {"defence", 3}, {"health", 4}, {"explosions", 0}, {"strength", 0}, {"luck", 0}}},
           {"currentProfile", {{"weapons", Json::array()}}}}}});
    EXPECT_EQ(profile().skillPoints(), 1);
    // The saved account and the offline server's personal data are written from the model: unspent points are not.
    EXPECT_EQ(JsonReader(user->json()).child("currentProfile").int32("skillPoints", -1), -1);
    // A profile read back from that same JSON starts with 0 points, although the live model still
    // has 1.
    EXPECT_EQ(ProfileVo(user->json()["currentProfile"]).skillPoints(), 0);
    // Health level 4 gives 100 + 10 * 4 = 140.
    EXPECT_EQ(profile().maxHealth(), 100 + 10 * 4) << "100 plus 10 a health point";
    EXPECT_EQ(unlocked, 1) << "armour 2 needs defence 3";
    ASSERT_EQ(profile().latestUnlockedArmorListImmutable().size(), 1u);
    EXPECT_FALSE(app->locked());

    ProfileWeaponModel& rifle = *profile().getWeaponById(50);
    // Set to 3 so that the expected 2 cannot be confused with the 9 that the answer claims.
    rifle.setUpgradePoints(3);
    run<UpgradeWeaponCommand>({{"weaponId", 50}, {"skillId", 1}});
    EXPECT_EQ(sent().at(0).body, (Json{{"weaponId", 50}, {"skillId", 1}}));
    reply(
        SocketAction::UPGRADE_WEAPON,
        {{"result", "OK"},
         {"userProfileWeapon", {{"weaponId", 50}, {"extraDamageLevel", 2}, {"upgradePoints", 9}, {"fullDamage", 31}}}});
    EXPECT_EQ(rifle.upgradePoints(), 2) << "one point less, whatever the answer says";
    EXPECT_EQ(rifle.damageLevel(), 2);
    EXPECT_EQ(rifle.fullDamage(), 31) << "the answer's value";
    ASSERT_TRUE(rifle.spec());
    // The answer has no value for ammunition or shot interval. Taking them as 0 would leave a
    // weapon that cannot fire, so the catalogue's numbers fill the gap.
    EXPECT_EQ(rifle.fullAmmo(), rifle.spec()->ammo()) << "a value the answer leaves at 0 is the catalogue's";
    EXPECT_EQ(rifle.fullShotInterval(), rifle.spec()->shotInterval());
    // The point is taken off only together with an upgraded weapon in the answer; a bare OK must
    // not cost a second one.
    reply(SocketAction::UPGRADE_WEAPON, {{"result", "OK"}});
    EXPECT_EQ(rifle.upgradePoints(), 2) << "an answer without its weapon changes nothing";
}

// The same kind of chat line is delivered in four situations: on another screen, with a result
// attached, on the chat screen and during a round. The list size and the mark for direct messages
// show which of them count.
TEST_F(LobbyEconomy, ChatPushesAreTakenOnlyInTheLobbyAndWithoutAResult) {
    // Builds a push: one chat line with its sender and no "result" key, which is what sets it
    // apart from an answer to a request.
    auto line = [](int from, const std::string& text) {
        return Json{{"chatMessage", {{"user", {{"userId", from}, {"nickname", "x"}}}, {"message", text}}}};
    };
    states->setCurrentState(LobbyState::PROFILE);
    // The text names the player's own nickname, "Hero", which makes it a direct message. The
    // player is on the profile screen and has not seen it, so the mark is set.
    reply(SocketAction::CHAT, line(3, "<i>@Hero</i> hi"));
    EXPECT_EQ(chat->unitList().size(), 1u);
    EXPECT_TRUE(chat->hasDirectMessages());
    // Cleared by hand, so that the check on the chat screen below shows whether the mark was set
    // anew.
    chat->setHasDirectMessages(false);

    Json answer = line(3, "<i>@Hero</i> again");
    answer["result"] = "OK";
    reply(SocketAction::CHAT, answer);
    EXPECT_EQ(chat->unitList().size(), 1u) << "an answer with a result is not a push";

    states->setCurrentState(LobbyState::CHAT);
    reply(SocketAction::CHAT, line(3, "<i>@Hero</i> seen"));
    EXPECT_EQ(chat->unitList().size(), 2u);
    EXPECT_FALSE(chat->hasDirectMessages()) << "the chat screen shows it already";

    // A current map means that a round is running. Neither a chat line nor a joining user may then
    // reach the lobby's lists, so the count stays at 2 and the user list stays empty.
    app->setCurrentMapId(101);
    reply(SocketAction::CHAT, line(3, "during a round"));
    reply(SocketAction::OTHER_USER_JOINED, {{"user", {{"id", 3}}}});
    EXPECT_EQ(chat->unitList().size(), 2u);
    EXPECT_TRUE(chat->userList().empty());
}

// A successful history or user-list answer replaces its list, also with an empty one when it lists nothing; a failed
// one changes nothing.
TEST_F(LobbyEconomy, HistoryAndUserAnswersReplaceTheirLists) {
    states->setCurrentState(LobbyState::CHAT);
    // The same message is sent twice below and must show up twice, as chat lines are not merged
    // when they are equal.
    const Json message{{"user", {{"userId", 3}, {"nickname", "x"}}}, {"message", "old"}};
    reply(SocketAction::CHAT_HISTORY, {{"result", "OK"}, {"messages", Json::array({message, message})}});
    reply(SocketAction::UI_ROOM_USERS, {{"result", "OK"}, {"users", Json::array({{{"id", 3}}, {{"id", 4}}})}});
    ASSERT_EQ(chat->unitList().size(), 2u);
    ASSERT_EQ(chat->userList().size(), 2u);
    // Both lists hold two entries at this point, so a failed answer that emptied or replaced them
    // would be noticed.
    reply(SocketAction::CHAT_HISTORY, {{"result", "ERROR"}, {"reason", "x"}});
    reply(SocketAction::UI_ROOM_USERS, {{"result", "ERROR"}, {"reason", "x"}});
    EXPECT_EQ(chat->unitList().size(), 2u);
    EXPECT_EQ(chat->userList().size(), 2u);
    // A successful answer without its list key counts as an empty list, unlike the failed one
    // before it.
    reply(SocketAction::CHAT_HISTORY, {{"result", "OK"}});
    reply(SocketAction::UI_ROOM_USERS, {{"result", "OK"}});
    EXPECT_TRUE(chat->unitList().empty());
    EXPECT_TRUE(chat->userList().empty());
}

// The entries come from their pools in turn, as many as the chat keeps: the entry handed out again is the one the
// list drops. A user entry still listed (another user left out of turn) is not refilled over a present user.
TEST_F(LobbyEconomy, ChatEntriesComeFromTheirPoolsWithoutOverwritingAListedUser) {
    // Registered as the game registers them: an entry a chat list holds is not handed out again.
    for (TypeKey type : {classKey<ChatUnitVo>(), classKey<ShortUserVo>()})
        factory->registerPool(type, 2, true);
    // The extra check lets the pool pass over an entry that the chat still lists. Without it,
    // plain rotation could hand out the entry of a user who is still present.
    for (TypeKey type : {classKey<IChatUnitModel>(), classKey<IShortUserModel>()})
        factory->registerPool(type, 2, true, {}, &ChatModel::isListed);
    // The list limits equal the pool size of 2, which is the tightest case: every new entry has to
    // reuse one that a list has given up.
    chat->setMaxUnitCount(2).setMaxShortUserCount(2);
    states->setCurrentState(LobbyState::CHAT);
    auto line = [](const char* text) { return Json{{"user", {{"userId", 3}}}, {"message", text}}; };
    // Three lines for two places: "a" drops out and "b", "c" remain, in the order they were sent.
    reply(SocketAction::CHAT_HISTORY, {{"result", "OK"}, {"messages", Json::array({line("a"), line("b"), line("c")})}});
    ASSERT_EQ(chat->unitList().size(), 2u);
    EXPECT_EQ(chat->unitList()[0]->message(), "b");
    EXPECT_EQ(chat->unitList()[1]->message(), "c");
    // The new line pushes out the oldest, "b", and goes to the end.
    reply(SocketAction::CHAT, {{"chatMessage", line("d")}});
    ASSERT_EQ(chat->unitList().size(), 2u);
    EXPECT_EQ(chat->unitList()[0]->message(), "c");
    EXPECT_EQ(chat->unitList()[1]->message(), "d");
    EXPECT_NE(chat->unitList()[0], chat->unitList()[1]) << "each line keeps its own entry";

    // Users 3 and 4 use up both entries, so in plain rotation the next one would be that of user
    // 3. User 4 leaves instead, and user 5 must get the freed entry, or user 3 would turn into
    // user 5 on the list.
    reply(SocketAction::UI_ROOM_USERS, {{"result", "OK"}, {"users", Json::array({{{"id", 3}}, {{"id", 4}}})}});
    chat->removeUserById(4);
    reply(SocketAction::OTHER_USER_JOINED, {{"user", {{"id", 5}}}});
    ASSERT_EQ(chat->userList().size(), 2u);
    EXPECT_EQ(chat->userList()[0]->id(), 3) << "still present";
    EXPECT_EQ(chat->userList()[1]->id(), 5);
}

// Walks the guided tour with the step list the game itself ships, so a changed order of the first
// steps in the asset also fails here.
TEST_F(LobbyEconomy, TourOkWalksTheChainAndStoresEachCompletion) {
    std::ifstream in(std::string(MRV_SOURCE_DIR) + "/content/app/assets/wizard/wizard.json");
    auto tour = std::make_shared<WizardModel>(std::make_shared<const WizardVo>(Json::parse(in)));
    tour->init();
    factory->mapObject<IWizardModel>(tour);
    context->addModel(tour);
    ClassRegistry::instance().alias<ShowWizardStepCommand>(ShowWizardStepCommand::ALIAS);

    run<ShowWizardStepCommand>({{"stepName", "hello_1"}});
    // OK does two things: it marks the shown step as complete and moves on to the next. Two of
    // them lead from HELLO_1 through HELLO_2 to PLAY.
    run<WizardOKCommand>();
    EXPECT_EQ(&tour->currentStepImmutable()->wizardStep(), &WizardStep::HELLO_2);
    run<WizardOKCommand>();
    EXPECT_EQ(&tour->currentStepImmutable()->wizardStep(), &WizardStep::PLAY);

    save->load(std::string(WizardModel::SLOT));
    const Json stored = save->snapshot();
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["stepList"][0]["isComplete"], true);
    EXPECT_EQ(stored["stepList"][1]["isComplete"], true);
    // The third step has been shown but not confirmed, so it is stored as open and the tour can go
    // on from there.
    EXPECT_EQ(stored["stepList"][2]["isComplete"], false);

    run<ShowWizardStepCommand>({{"stepName", "hello_1"}});
    EXPECT_EQ(&tour->currentStepImmutable()->wizardStep(), &WizardStep::PLAY) << "a complete step is not shown";

    // Only the model in memory is set back, while the save slot still has the step as complete.
    // Loading must bring the completion back, which shows that it is read from the slot.
    tour->getStepModel(WizardStep::HELLO_1).setIsComplete(false, false);
    run<LoadWizardSnapshotCommand>();
    EXPECT_TRUE(tour->getStepModelImmutable(WizardStep::HELLO_1).isComplete());
    // The test added this model to the context itself, so it also takes it out again.
    context->removeModel(*tour);
}

// The slot starts with an offer that has already ended. Saving is tried twice while the list
// belongs to no restored player, once before loading and once after a reset, and neither attempt
// may replace that record.
TEST_F(LobbyEconomy, OffersAreSavedOnlyForThePlayerTheyWereRestoredFor) {
    ManualClock clock;
    factory->mapToValue(typeKey<Clock>(), Value::ref<Clock>(clock));
    // The offers and the products are mapped by name before the models are fetched, because the
    // models take their content from these lists.
    factory->mapToValue(typeKey<JsonKind>(),
                        parse(R"([{"id": "pack_a", "enabled": true, "minLevel": 1, "durationSec": 100}])"),
                        "specialOfferItemList");
    factory->mapToValue(typeKey<JsonKind>(), parse(R"([{"id": "pack_a", "weaponId": 60}])"), "paymentsProductList");
    auto offers = factory->get<SpecialOfferListModel>();
    both(offers);
    auto packs = factory->get<PaymentsConfigModel>();
    both(packs);
    // The slot belongs to one player; 7 is the id that SetUp gives the user, so the commands work
    // on this very slot.
    const std::string slot = specialOfferSlot(7);
    save->save(slot, parse(R"({"list": [{"id": "pack_a", "isActive": false, "isAvailable": false}]})"));

    run<SaveSpecialOffersSnapshotCommand>();
    save->load(slot);
    EXPECT_EQ(save->snapshot()["list"][0]["isAvailable"], false) << "nothing restored yet: the stored run stays";

    run<LoadSpecialOffersSnapshotCommand>();
    // By level the offer would qualify, as its minimum is 1. The restored isAvailable false is
    // what keeps it from running a second time.
    run<UpdateSpecialOffersCommand>();
    EXPECT_FALSE(offers->getItemById("pack_a")->isActive()) << "an ended offer does not start again";

    offers->reset();
    run<SaveSpecialOffersSnapshotCommand>();
    save->load(slot);
    EXPECT_EQ(save->snapshot()["list"][0]["isAvailable"], false) << "a reset list is not saved over the player's";
}

// Each case builds a fresh offer list, starts some offers by hand, runs one update and checks
// which offer runs. At most one is active afterwards: the first in list order that is running or
// may start, with an offer left out once its weapon is owned or rented.
TEST_F(LobbyEconomy, TheFirstActiveOrEligibleOfferWinsAndAnOwnedPackEndsItsOffer) {
    ManualClock clock;
    factory->mapToValue(typeKey<Clock>(), Value::ref<Clock>(clock));
    // The player is at level 3 and owns neither the bazooka (60) nor the beretta (21).
    factory->mapToValue(typeKey<JsonKind>(),
                        parse(R"([{"id": "pack_a", "weaponId": 60}, {"id": "pack_b", "weaponId": 21}])"),
                        "paymentsProductList");
    both(factory->get<PaymentsConfigModel>());
    // Owning for good and renting for some days are stored separately on the weapon, and either
    // one has to rule the offer out.
    enum class Rent { None, Forever, Days };
    struct Case {
        const char* name;
        const char* offers;
        bool aActive, bActive;
        Rent bazooka;
        bool aAfter, bAfter;
    };
    const char* const plain = R"([{"id": "pack_a", "enabled": true, "minLevel": 1, "durationSec": 100},
                                  {"id": "pack_b", "enabled": true, "minLevel": 1, "durationSec": 100}])";
    // The level range includes its minimum and excludes its maximum. For the player at level 3,
    // minLevel 3 with maxLevel 4 fits, while minLevel 1 with maxLevel 3 does not. A maxLevel of 0,
    // or none at all, sets no upper limit. List order beats a running offer: in the first case A
    // is merely eligible, yet B is stopped for it.
    const Case cases[] = {
        {"A eligible, B active: B ends, A starts", plain, false, true, Rent::None, true, false},
        {"A active, B eligible: nothing changes", plain, true, false, Rent::None, true, false},
        {"A active but its weapon owned for good: B takes over", plain, true, false, Rent::Forever, false, true},
        {"A active but its weapon rented for days: B takes over", plain, true, false, Rent::Days, false, true},
        {"A's weapon rented for days: A is not offered", plain, false, false, Rent::Days, false, true},
        {"A's maximum level is the player's: only B", R"([
            {"id": "pack_a", "enabled": true, "minLevel": 1, "maxLevel": 3, "durationSec": 100},
            {"id": "pack_b", "enabled": true, "minLevel": 1, "maxLevel": 0, "durationSec": 100}])",
         false, false, Rent::None, false, true},
        {"A's minimum level is the player's: A", R"([
            {"id": "pack_a", "enabled": true, "minLevel": 3, "maxLevel": 4, "durationSec": 100},
            {"id": "pack_b", "enabled": true, "minLevel": 1, "durationSec": 100}])",
         false, false, Rent::None, true, false},
    };
    ProfileWeaponModel& bazooka = *profile().getWeaponById(60);
    for (const Case& c : cases) {
        // Both rent values are written in every round, as the weapon is shared by all cases and
        // would otherwise keep the rent of the case before.
        bazooka.setIsRentedForever(c.bazooka == Rent::Forever).setRentDaysLeft(c.bazooka == Rent::Days ? 3 : 0);
        // Both keys have to go, the changeable and the const one; otherwise the factory would keep
        // returning the list built from the previous case's offers.
        factory->unmapValue(typeKey<SpecialOfferListModel>()).unmapValue(typeKey<const SpecialOfferListModel>());
        factory->mapToValue(typeKey<JsonKind>(), parse(c.offers), "specialOfferItemList");
        auto offers = factory->get<SpecialOfferListModel>();
        both(offers);
        // Started directly, without the level and ownership checks, so a case can begin with an
        // offer that is running although its weapon is already owned.
        if (c.aActive) offers->getItemById("pack_a")->activate();
        if (c.bActive) offers->getItemById("pack_b")->activate();

        run<UpdateSpecialOffersCommand>();
        EXPECT_EQ(offers->getItemById("pack_a")->isActive(), c.aAfter) << c.name;
        EXPECT_EQ(offers->getItemById("pack_b")->isActive(), c.bAfter) << c.name;
        offers->reset();
    }
}

} // namespace
} // namespace mrv

namespace mrv {
namespace {

// Covers two kinds of request: the video reward goes out as JSON with a hash, and the achievement
// claim as plain binary numbers.
TEST_F(LobbyEconomy, ClaimsCarryTheHashOrTheIdAndTheirAnswersSetBothBalances) {
    // The hash is taken over the user id followed by the account id, so both need fixed values for
    // the expected digest to hold.
    user->setAccountId("abc", true);
    run<AddSilverForRewardedVideoCommand>();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::VIDEO_REWARD.id()) << "a lobby video has no round reward";
    EXPECT_EQ(requests[0].body, (Json{{"hash", "04a649711811ea4b5d02b80d0600a3c61aa2c500"}})) << "SHA-1 of 7abc";

    run<AchievementGetRewardCommand>({{"id", 17}});
    // This request is not JSON, so it is read straight from the flushed bytes: two 32-bit
    // integers, first the action's id and then the achievement's 17, 8 bytes in all.
    ByteBuffer& bytes = connection->flushed;
    // Reading starts at the buffer's current position, so it is moved back to the beginning first.
    bytes.setPosition(0);
    EXPECT_EQ(bytes.readInt32(), SocketAction::ACHIEVEMENT_GET_REWARD.id());
    EXPECT_EQ(bytes.readInt32(), 17);
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
    // Removes the bytes that were read by hand, so that sent() below sees only the request that
    // follows the answer.
    bytes.clear();
    reply(SocketAction::ACHIEVEMENT_GET_REWARD, {{"result", "OK"}, {"user", {{"silver", 5100}, {"gold", 12}}}});
    EXPECT_EQ(user->silver(), 5100);
    EXPECT_EQ(user->gold(), 12);
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::PERSONAL_DATA.id()) << "the claim is followed by the user's data";

    // The failure comes first on purpose: the flag must stay false after it, so that the second
    // answer is what sets it.
    reply(SocketAction::SHARE_REWARD, {{"result", "ERROR"}, {"reason", "x"}});
    EXPECT_FALSE(user->shareRewardReceived()) << "a failed claim may be tried again";
    reply(SocketAction::SHARE_REWARD, {{"result", "OK"}, {"user", {{"silver", 5200}, {"gold", 12}}}});
    EXPECT_TRUE(user->shareRewardReceived());
    EXPECT_EQ(user->silver(), 5200);
}

TEST_F(LobbyEconomy, DailyBonusAndRoomListAnswersReplaceTheirModels) {
    int populated = 0;
    dailyBonus->addMessageListener(DailyBonusModelMessage::POPULATED, [&](IMessage&) { ++populated; });
    // A failed answer must not announce new content, so the counter stays at 0 and reaches exactly
    // 1 with the good answer below.
    reply(SocketAction::DAILY_BONUS, {{"result", "ERROR"}});
    EXPECT_EQ(populated, 0);
    reply(SocketAction::DAILY_BONUS,
          {{"result", "OK"},
           {"bonusDay", 2},
           {"dailyPrizes", {{{"days", 1}, {"bonusSilver", 100}}, {{"days", 2}, {"bonusGold", 5}}}}});
    EXPECT_EQ(populated, 1);
    EXPECT_EQ(dailyBonus->bonusDays(), 2);
    ASSERT_EQ(dailyBonus->list().size(), 2u);
    EXPECT_EQ(dailyBonus->list()[1].bonusGold, 5);
    // Fills the model without any server answer. The list always has 7 prizes, but the day is
    // checked only as a range from 1 to 7, because the command gives no fixed one.
    run<DebugHandleDailyBonusResponseCommand>();
    EXPECT_EQ(dailyBonus->list().size(), 7u);
    EXPECT_GE(dailyBonus->bonusDays(), 1);
    EXPECT_LE(dailyBonus->bonusDays(), 7);

    run<GetRoomListCommand>();
    EXPECT_EQ(sent().at(0).body, (Json{{"mod", Mod::CAREER.id()}, {"contest", true}}));
    // Two rooms are sent and one is kept, because game type 77 is unknown. The other is a contest
    // with a stake in gold, which is what makes it a gold contest.
    reply(SocketAction::ROOM_LIST,
          {{"result", "OK"},
           {"rooms",
            {{{"id", 5}, {"mapId", 3}, {"gameType", 1}, {"contest", true}, {"stakeGold", 10}, {"bankGold", 20}},
             {{"id", 6}, {"mapId", 3}, {"gameType", 77}}}}});
    ASSERT_EQ(rooms->list().size(), 1u) << "a room of an unknown game type is left out";
    EXPECT_TRUE(rooms->list()[0]->isGoldContest());
    EXPECT_FALSE(app->locked());
    // With a single room in the list, the random choice can only be room 5. The player joins it as
    // a spectator, so the selected room drops the contest flag and the stake of 10 that the listed
    // room carries.
    run<SelectRandomRoomCommand>();
    EXPECT_EQ(selectedRoom->id(), 5);
    EXPECT_FALSE(selectedRoom->isContest()) << "a spectator risks nothing";
    EXPECT_EQ(selectedRoom->stakeGold(), 0);
    reply(SocketAction::ROOM_LIST, {{"result", "ERROR"}});
    EXPECT_EQ(rooms->list().size(), 1u) << "a failed answer keeps the list";
}

// The pending mission has to wait for the quit answer, because the old room must be left before a
// new one is created. Starting it also sets the id back to 0, so the second quit answer below does
// not start the mission again.
TEST_F(LobbyEconomy, TheNextMissionStartsOnceAfterTheQuitAnswer) {
    app->setNextMissionId(102);
    reply(SocketAction::QUIT, {{"result", "OK"}});
    auto requests = sent(true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::CREATE_MISSION.id());
    EXPECT_EQ(requests[0].body["mapId"], 102);
    EXPECT_EQ(app->nextMissionId(), 0);
    // With no next mission pending, a quit answer only fetches the account again.
    reply(SocketAction::QUIT, {{"result", "OK"}});
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].actionId, SocketAction::PERSONAL_DATA.id());
}

} // namespace
} // namespace mrv
