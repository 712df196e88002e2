/*
 * Builds a catalogue of payment products from an injected JSON list and answers lookups in it. At
 * the first injection each object entry is parsed into a PaymentProductVo and copied into a
 * PaymentProductModel, which the catalogue keeps. Lookups scan in list order, so the first match
 * wins. An unknown product id throws, while the skin and armour searches return null.
 */
#include "game/models/config/payments/PaymentsConfigModel.hpp"

#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// A key that is missing, null or of another type gives nullopt instead of an exception.
std::optional<std::string> optionalText(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace

PaymentProductVo::PaymentProductVo(Json json)
    : AbstractVo(std::move(json)) {
    JsonReader in = reader();
    id = in.str("id");
    coins = in.int32("coins");
    cash = in.int32("cash");
    if (in.has("offlinePrice") && in.at("offlinePrice").is_number()) offlinePrice = in.num("offlinePrice");
    offlineCurrency = optionalText(this->json(), "offlineCurrency");
    offlinePriceString = optionalText(this->json(), "offlinePriceString");
    enabled = in.boolean("enabled", true);
    iconStyleName = optionalText(this->json(), "iconStyleName");
    isBestValue = in.boolean("isBestValue");
    weaponId = in.int32("weaponId");
    skinId = in.int32("skinId");
    armorId = in.int32("armorId");
    artifactId = in.int32("artifactId");
}

// Unset texts become empty strings here, so the model no longer tells unset from empty.
PaymentProductModel::PaymentProductModel(const PaymentProductVo& vo)
    : id_(vo.id)
    , coins_(vo.coins)
    , cash_(vo.cash)
    , price_(vo.offlinePrice)
    , currency_(vo.offlineCurrency.value_or(""))
    , priceString_(vo.offlinePriceString.value_or(""))
    , enabled_(vo.enabled)
    , iconStyleName_(vo.iconStyleName.value_or(""))
    , isBestValue_(vo.isBestValue)
    , weaponId_(vo.weaponId)
    , skinId_(vo.skinId)
    , armorId_(vo.armorId)
    , artifactId_(vo.artifactId) {}

void PaymentsConfigModel::onInjected() {
    // The catalogue is read once; a later injection changes nothing.
    if (built_) return;
    // Set before the list is examined, so a list that is not an array also counts as read.
    built_ = true;
    const Json& list = *paymentsProductList_;
    if (!list.is_array()) {
        log("PaymentsConfigModel", "The pack list is not an array; the catalogue is empty.");
        return;
    }
    for (const Json& entry : list) {
        if (!entry.is_object()) {
            log("PaymentsConfigModel", "Skipping a pack entry that is not an object: {}", entry.dump());
            continue;
        }
        auto product = std::make_shared<PaymentProductModel>(PaymentProductVo(entry));
        products_.push_back(product);
        // Remembers the first product with this id; a later duplicate still joins products_ but
        // does not replace it.
        if (!noAds_ && product->id() == "pack_no_ads") noAds_ = product;
    }
}

std::shared_ptr<PaymentProductModel> PaymentsConfigModel::find(const std::string& id) const {
    for (const auto& p : products_)
        if (p->id() == id) return p;
    throw std::out_of_range("Unknown payment product id: " + id);
}

// The reference outlives the temporary pointer from find() because products_ owns the product too.
const PaymentProductModel& PaymentsConfigModel::getPaymentProductByIdImmutable(const std::string& id) const {
    return *find(id);
}

PaymentProductModel& PaymentsConfigModel::getPaymentProductById(const std::string& id) { return *find(id); }

// The result is borrowed from the catalogue, and callers have to test it for null.
const PaymentProductModel* PaymentsConfigModel::productsContainSkinId(int id) const {
    for (const auto& p : products_)
        if (p->skinId() == id) return p.get();
    return nullptr;
}

const PaymentProductModel* PaymentsConfigModel::productsContainArmorId(int id) const {
    for (const auto& p : products_)
        if (p->armorId() == id) return p.get();
    return nullptr;
}

} // namespace mrv
