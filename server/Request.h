#pragma once

#include <limits>
#include <string>

#include "engine/io/http/Form.h"
#include "game/online/protocol/Status.h"

namespace korvel::server {

/// Ends a request with a status other than success, and undoes whatever it had changed.
struct Refusal {
    int status = Status::refused;
    Status::Subject subject = Status::Subject::None;
};

/// A posted form. Asking for a field that is unfit refuses the request.
class Request {
public:
    Request(Form form, int64_t now) : now(now), form(std::move(form)) {}

    bool Has(std::string_view name) const;
    /// Empty when absent.
    std::string Text(std::string_view name, size_t maxBytes = 256) const;
    /// Must not be empty.
    std::string Required(std::string_view name, size_t maxBytes = 256) const;
    int Number(std::string_view name, int min = 0, int max = std::numeric_limits<int>::max()) const;

    /// The server's clock when the request came.
    const int64_t now;

private:
    Form form;
};

}  // namespace korvel::server
