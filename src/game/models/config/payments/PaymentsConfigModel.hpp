#pragma once
// The pack catalogue: every pack the lobby sells for real money (silver, gold, packs with an item, the
// remove-ads pack), read once from the configuration in shop order. Offers and screens look packs up by id or by
// the skin or armour they contain.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"
#include "game/models/base/AppModelBases.hpp"
#include "platform/data/Json.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

/// One pack object of the configuration, kept whole as its `json`.
class PaymentProductVo final : public AbstractVo {
public:
    explicit PaymentProductVo(Json json);

    std::string id;
    int coins = 0;
    int cash = 0;
    std::optional<double> offlinePrice;
    std::optional<std::string> offlineCurrency;
    std::optional<std::string> offlinePriceString;
    bool enabled = true;
    std::optional<std::string> iconStyleName;
    bool isBestValue = false;
    int weaponId = 0;
    int skinId = 0;
    int armorId = 0;
    int artifactId = 0;
};

/// One pack, with its fields set once from its record.
class PaymentProductModel final : public AbstractModel {
public:
    explicit PaymentProductModel(const PaymentProductVo& vo);

    const std::string& id() const { return id_; }
    int coins() const { return coins_; }
    int cash() const { return cash_; }
    /// The price as a number; absent when the configuration gives none.
    std::optional<double> price() const { return price_; }
    const std::string& currency() const { return currency_; }
    const std::string& priceString() const { return priceString_; }
    bool enabled() const { return enabled_; }
    const std::string& iconStyleName() const { return iconStyleName_; }
    bool isBestValue() const { return isBestValue_; }
    int weaponId() const { return weaponId_; }
    int skinId() const { return skinId_; }
    int armorId() const { return armorId_; }
    int artifactId() const { return artifactId_; }
    /// Money and no weapon, skin or artifact (an armour does not count).
    bool isMoneyOnlyPack() const {
        return (cash_ != 0 || coins_ != 0) && skinId_ == 0 && weaponId_ == 0 && artifactId_ == 0;
    }

private:
    std::string id_;
    int coins_;
    int cash_;
    std::optional<double> price_;
    std::string currency_;
    std::string priceString_;
    bool enabled_;
    std::string iconStyleName_;
    bool isBestValue_;
    int weaponId_;
    int skinId_;
    int armorId_;
    int artifactId_;
};

using IPaymentProductModel = PaymentProductModel;
using IPaymentProductModelImmutable = const PaymentProductModel;

class PaymentsConfigModel final : public AbstractModel {
public:
    using ProductList = std::vector<std::shared_ptr<PaymentProductModel>>;

    // Read-only side.
    const ProductList& productListImmutable() const { return products_; }
    /// The first pack with that id; throws "Unknown payment product id: <id>" when there is none.
    const PaymentProductModel& getPaymentProductByIdImmutable(const std::string& id) const;
    /// The first pack, in catalogue order, that contains the skin (or armour); null when none does.
    const PaymentProductModel* productsContainSkinId(int id) const;
    const PaymentProductModel* productsContainArmorId(int id) const;
    /// The remove-ads pack, or null.
    const PaymentProductModel* noAdsProduct() const { return noAds_.get(); }

    // Writable side.
    PaymentProductModel& getPaymentProductById(const std::string& id);
    ProductList& productList() { return products_; }

    void onInjected() override;

private:
    std::shared_ptr<PaymentProductModel> find(const std::string& id) const;

    Autowired<Json> paymentsProductList_{this, "paymentsProductList"};
    ProductList products_;
    std::shared_ptr<PaymentProductModel> noAds_;
    bool built_ = false;
};

using IPaymentsConfigModel = PaymentsConfigModel;
using IPaymentsConfigModelImmutable = const PaymentsConfigModel;

} // namespace mrv
