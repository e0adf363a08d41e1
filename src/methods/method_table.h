#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "model/cases/formula_codes.h"

namespace oru {

class CCalcBase;

/// One of the 21 methods.
struct MethodEntry {
    FormulaCodes codes;
    std::string_view name;
    std::unique_ptr<CCalcBase> (*create)(const MethodEntry& entry, bool poreWater);
};

/// The methods; the index of each is its identifier.
std::span<const MethodEntry> methodTable();

/// The identifier of the method that the codes select; -1 for none.
int methodIdOf(const FormulaCodes& codes);

/// The name of that method, or of its family when only the sub-code is unknown; else empty.
std::string_view methodNameOf(const FormulaCodes& codes);

}  // namespace oru
