#pragma once

#include <string>
#include <string_view>

namespace korvel {

class FieldVisitor;

struct Product {
    void Fields(FieldVisitor& field);

    std::string id;
    /// A term.
    std::string title;
    int cents = 0;
};

/// What is sold for real money: the table `platform/products.json`.
namespace Products {

const Product* Find(std::string_view id);

}  // namespace Products
}  // namespace korvel
