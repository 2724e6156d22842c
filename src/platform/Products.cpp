/*
 * Reads the product table when a product is first looked up and searches it by id.
 */
#include "platform/Products.h"

#include <algorithm>

#include "engine/base/RunLocal.h"
#include "engine/io/ContentRule.h"
#include "engine/io/Table.h"

namespace korvel {
namespace {

RunLocal<std::vector<Product>> products;

const std::vector<Product>& All() {
    // An empty list counts as unread, so a table without products is read again at every call.
    if (products->empty())
        ReadTable("platform/products", [](FieldVisitor& field) { field("products", *products); });
    return *products;
}

const ContentRule productsRead([] { All(); });

}  // namespace

void Product::Fields(FieldVisitor& field) {
    field("id", id);
    field("title", title, Names::Term);
    ReadPositive(field, "cents", cents);
}

const Product* Products::Find(std::string_view id) {
    const auto found = std::ranges::find(All(), id, &Product::id);
    // The pointer leads into the shared list.
    return found == All().end() ? nullptr : &*found;
}

}  // namespace korvel
