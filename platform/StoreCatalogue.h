#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Whether a product can be bought again (gems, packs) or is owned for good once bought.
enum class ProductType { Consumable, NonConsumable };

// One product of the store's catalogue: its id, its type, its price as the store shows it
// ("$0.99") and its title per language code ("en", "vn").
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string price;
    std::map<std::string, std::string> titles;

    // The title in `language`, else the English one, else the id.
    std::string Title(const std::string& language) const;
};

// The products the store sells, read from its catalogue file: a JSON object whose
// "products" array holds one object per product with "id", "type" ("consumable" or
// "non_consumable"), "price" and "titles". A product that is malformed or repeats an id is
// logged and left out; the rest stay on sale.
class StoreCatalogue {
  public:
    // nullopt (logged, with the reason in `error` when given) when the text is not such a
    // document at all.
    static std::optional<StoreCatalogue> Parse(std::string_view text, std::string* error = nullptr);

    const StoreProduct* Find(const std::string& id) const;
    const std::vector<StoreProduct>& Products() const { return products_; }

  private:
    std::vector<StoreProduct> products_;
};

}  // namespace plat
