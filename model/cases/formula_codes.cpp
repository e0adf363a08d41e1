/*
 * Passes the four codes through an archive in one fixed order.
 */
#include "model/cases/formula_codes.h"

#include "platform/base/archive.h"

namespace oru {

void FormulaCodes::Serialize(CArchive& ar) {
    ar(type, impounding, janbu, shinJanbu);
}

}  // namespace oru
