#pragma once

#include <stdexcept>

namespace oru::host {

/// Why a section cannot be read or computed, in one line for the user.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace oru::host
