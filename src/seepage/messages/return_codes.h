#pragma once

// The messages for the return codes of the external seepage programs. A negative code is a failure.

#include <span>
#include <string_view>

namespace oru {

/// What a code means to the user. In both texts '\n' parts the lines.
struct CodeMessage {
    int code;
    std::string_view text;
    std::string_view advice = {};  ///< further lines that several codes have in common
};

/// A code that means what one of kMeshGeneratorFailures does.
struct SharedCode {
    int code;
    int meshGeneratorCode;
};

struct CodeTable {
    std::string_view name;  ///< in the line that quotes the code
    std::span<const CodeMessage> messages;
    std::span<const SharedCode> shared = {};
    int cancelCode = 0;  ///< the user stopped the program; 0 for a table without such a code
};

// The last two digits of a code tell the failure, and its hundreds the part of the input at fault.
extern const CodeTable kMeshGeneratorFailures;
extern const CodeTable kMeshGeneratorInput;
extern const CodeTable kDataMakerFailures;
extern const CodeTable kDataMakerInput;

// The solver's code is taken whole.
extern const CodeTable kSolverFailures;

}  // namespace oru
