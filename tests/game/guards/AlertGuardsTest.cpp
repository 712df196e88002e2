/*
 * Checks guards that, besides answering, put up an alert telling the player why or what to do
 * next. The fixture maps an alert model, a small locale table and a user with a completed profile;
 * check() then maps a guard's parameters, asks it and unmaps them again. The alert model is not
 * cleared between checks, so the expectations that no alert exists must come before the first
 * check that raises one.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "game/commands/guards/net/NetGuards.hpp"
#include "game/commands/guards/player/EconomyGuards.hpp"
#include "game/guards/GuardsFixture.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/player/PlayerFixture.hpp"

namespace mrv {
namespace {

class AlertGuardsContext final : public AbstractContext {};

/// A lobby-like context with the alert model, the locale and the account's user with the stored profile.
struct AlertGuards : testing_player::PlayerFixture {
    std::shared_ptr<AlertGuardsContext> context;
    std::shared_ptr<AlertModel> alerts = std::make_shared<AlertModel>();
    std::shared_ptr<UserModel> user;
    std::shared_ptr<testing_guards::StubSocket> socket = std::make_shared<testing_guards::StubSocket>();

    void SetUp() override {
        PlayerFixture::SetUp();
        factory->mapObject<IAppFactory>(factory);
        factory->mapObject<IAlertModel>(alerts);
        // The table is mapped under "csv" before the locale model is requested, since the model
        // takes its texts from it. It holds just the keys whose wording the tests compare;
        // ${weapon_names} is replaced by the localized names of the weapons concerned.
        factory->mapToValue(typeKey<std::string>(),
                            std::string(";\"en\"\r\n\"alert_no_money\";\"No money\"\r\n"
                                        "\"alert_weapons_do_not_allow_to_decrease\";\"Needed by ${weapon_names}.\"\r\n"
                                        "\"weapon_tt\";\"TT\"\r\n\"weapon_beretta\";\"Beretta\"\r\n"),
                            "csv");
        factory->mapObject<ILocaleModel>(factory->get<LocaleModel>());
        factory->mapObject<ISocketCommunicatorModel>(socket);
        context = factory->get<AlertGuardsContext>();
        user = build<UserModel>();
        user->setId(1);
        Json record = testing_player::parse(testing_player::profileRecord);
        // The record is completed while it is still plain JSON, because the ProfileVo made from it
        // below is const.
        PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
        user->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
        factory->mapObject<IUserModel>(user);
    }

    // Each key of the data becomes a named factory value whose kind follows from its JSON type, so
    // 300 is mapped as a number and has to match the kind the guard asks for. Unmapping uses the
    // same kind and name; a value left behind would leak into the next check.
    template <typename G>
    bool check(Json data = Json::object()) {
        for (auto& [key, value] : data.items())
            factory->mapToValue(Value::fromJson(value).kind(), Value::fromJson(value), Name(key));
        const bool answer = factory->get<G>()->allows();
        for (auto& [key, value] : data.items())
            factory->unmapValue(Value::fromJson(value).kind(), Name(key));
        return answer;
    }
};

TEST_F(AlertGuards, MoneyAlertLeadsToTheShopOfTheShortCurrency) {
    user->setSilver(400);
    user->setGold(10);
    // Negative prices stand for a sale and cost nothing, so the balance does not matter.
    EXPECT_TRUE(check<PlayerHasEnoughMoneyGuards>({{"priceSilver", -300}, {"priceGold", -5}}));
    EXPECT_FALSE(alerts->alertVo()) << "a sale passes without an alert";

    // With 400 silver and 10 gold, a price of 500 silver leads to the silver shop and 50 gold to
    // the gold shop. When both fall short, silver takes precedence.
    const std::tuple<int, int, const char*> cases[] = {
        {500, 0, "SHOP_SILVER"}, {0, 50, "SHOP_GOLD"}, {500, 50, "SHOP_SILVER"}};
    for (auto [silver, gold, shop] : cases) {
        EXPECT_FALSE(check<PlayerHasEnoughMoneyGuards>({{"priceSilver", silver}, {"priceGold", gold}}));
        ASSERT_TRUE(alerts->alertVo());
        EXPECT_EQ(alerts->alertVo()->text(), "No money");
        // The empty default differs from each expected shop, so an absent "stateName" fails the
        // check instead of throwing.
        EXPECT_EQ(alerts->alertVo()->ok().params.value("stateName", ""), shop) << silver << " " << gold;
        EXPECT_TRUE(alerts->alertVo()->ok().command);
    }
}

TEST_F(AlertGuards, LoweringASkillNamesTheWeaponsThatNeedIt) {
    EXPECT_TRUE(check<WeaponsAllowToDecreaseSkillGuards>({{"skillId", 1}}));
    EXPECT_FALSE(alerts->alertVo());

    // With accuracy 2 and the beretta (minimum accuracy 2) and the TT equipped, only the beretta forbids it.
    Json record = testing_player::parse(testing_player::profileRecord);
    record["skill"]["accuracy"] = 2;
    // Weapon 21 is added as equipped before the record is completed. Skill 1 is the accuracy set
    // above: lowering it from 2 to 1 would drop below what this weapon needs.
    record["weapons"].push_back({{"weaponId", 21}, {"equipped", true}});
    PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
    user->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
    EXPECT_FALSE(check<WeaponsAllowToDecreaseSkillGuards>({{"skillId", 1}}));
    ASSERT_TRUE(alerts->alertVo());
    EXPECT_EQ(alerts->alertVo()->text(), "Needed by Beretta.");
    EXPECT_TRUE(check<WeaponsAllowToDecreaseSkillGuards>({{"skillId", 3}})) << "health is never forbidden";
    EXPECT_FALSE(check<WeaponsAllowToDecreaseSkillGuards>({{"skillId", 99}})) << "no such skill";
}

TEST_F(AlertGuards, UnequippingTheLastWeaponExplainsItself) {
    EXPECT_TRUE(check<IsNotLastPlayerEquippedWeaponGuards>());
    // Item 100 is a melee weapon and is refused; 20 is a firearm and passes.
    EXPECT_FALSE(check<IsNotMeleeWeaponsGuards>({{"itemId", 100}}));
    EXPECT_TRUE(check<IsNotMeleeWeaponsGuards>({{"itemId", 20}}));
    EXPECT_TRUE(check<IsNotMeleeWeaponsGuards>({{"itemId", 12345}})) << "a weapon of no kind is no melee weapon";
}

TEST_F(AlertGuards, MaintenanceOffersPracticeAndClosingUnlocks) {
    EXPECT_FALSE(check<SocketServerIsUnderMaintenanceGuards>());
    EXPECT_FALSE(alerts->alertVo());
    socket->maintenance = true;
    // The answer is true when the condition holds, so here the alert comes with a true and not
    // with a refusal as in the tests above. The default of 0 in the check of "modId" keeps an
    // absent value from passing as -1.
    EXPECT_TRUE(check<SocketServerIsUnderMaintenanceGuards>());
    ASSERT_TRUE(alerts->alertVo());
    const AlertVo& vo = *alerts->alertVo();
    EXPECT_EQ(vo.ok().params.value("modId", 0), -1);
    EXPECT_EQ(vo.okButtonType(), &AlertOkButtonType::HIGHLIGHTED);
    EXPECT_TRUE(vo.close().command);
}

} // namespace
} // namespace mrv
