/*
 * Turns the catalogue text into a list of products with unique ids and looks them up by id. Parse
 * rejects the text as a whole only when it is not JSON or has no "products" array. After that
 * ReadProduct judges each entry alone, so a bad one costs only itself, and a list with no usable
 * entry still gives an empty catalogue.
 */
#include "platform/StoreCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace plat {

namespace {

std::optional<ProductType> TypeFromText(const std::string& text) {
    if (text == "consumable") return ProductType::Consumable;
    if (text == "non_consumable") return ProductType::NonConsumable;
    return std::nullopt;
}

bool IsText(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    // Empty text counts as missing, so a product cannot have an empty id or price.
    return found != object.end() && found->is_string() && !found->get<std::string>().empty();
}

// The product an entry describes, or nullopt (logged) when it is not a usable one.
std::optional<StoreProduct> ReadProduct(const nlohmann::json& entry, size_t index) {
    const std::string where = "Store catalogue: product " + std::to_string(index);
    // These tests must pass before the lookups below: on a const object, operator[] requires the
    // key to exist.
    if (!entry.is_object() || !IsText(entry, "id") || !IsText(entry, "price") ||
        !IsText(entry, "type")) {
        eng::LogWarning(where + " lacks an id, a type or a price; left out");
        return std::nullopt;
    }
    StoreProduct product;
    product.id = entry["id"].get<std::string>();
    product.price = entry["price"].get<std::string>();
    const std::optional<ProductType> type = TypeFromText(entry["type"].get<std::string>());
    if (!type) {
        eng::LogWarning(where + " (" + product.id + ") has an unknown type; left out");
        return std::nullopt;
    }
    product.type = *type;
    // Titles are optional: without them the product is still sold and Title falls back to its id.
    const auto titles = entry.find("titles");
    if (titles != entry.end() && titles->is_object()) {
        for (const auto& [language, title] : titles->items())
            if (title.is_string()) product.titles[language] = title.get<std::string>();
    }
    return product;
}

}  // namespace

std::string StoreProduct::Title(const std::string& language) const {
    if (auto found = titles.find(language); found != titles.end()) return found->second;
    if (auto english = titles.find("en"); english != titles.end()) return english->second;
    return id;
}

std::optional<StoreCatalogue> StoreCatalogue::Parse(std::string_view text, std::string* error) {
    // The false turns exceptions off, so broken JSON comes back as a discarded value, which is
    // tested below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    const auto fail = [error](const std::string& reason) -> std::optional<StoreCatalogue> {
        eng::LogError("Store catalogue: " + reason);
        if (error) *error = reason;
        return std::nullopt;
    };
    if (document.is_discarded()) return fail("not JSON");
    if (!document.is_object() || !document.contains("products") || !document["products"].is_array())
        return fail("no \"products\" array");
    StoreCatalogue catalogue;
    size_t index = 0;
    for (const nlohmann::json& entry : document["products"]) {
        // The index starts at 0 and also counts entries left out, so a logged number matches the
        // position in the array.
        std::optional<StoreProduct> product = ReadProduct(entry, index++);
        if (!product) continue;
        // Only accepted products are searched, so a malformed entry does not block a later good
        // one with the same id.
        if (catalogue.Find(product->id)) {
            eng::LogWarning("Store catalogue: " + product->id + " is listed twice; the first kept");
            continue;
        }
        catalogue.products_.push_back(std::move(*product));
    }
    return catalogue;
}

// The pointer refers into products_, so it must not outlive the catalogue it came from.
const StoreProduct* StoreCatalogue::Find(const std::string& id) const {
    for (const StoreProduct& product : products_)
        if (product.id == id) return &product;
    return nullptr;
}

}  // namespace plat
