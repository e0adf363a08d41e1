/*
 * Lays out the calculation box: a line of text, a bar with its percentage beside it, and a centred
 * cancel button.
 */
#include "res/dialogs/progress.h"

#include "res/common.h"

namespace oru::res::search_progress {

const DialogResource kResource(kTemplate, {"計算中", {
    label(kRemaining).width(44),
    row({progress(kBar), label(kPercent).width(5).alignRight()}),
    row({stretch(), cancelButton(), stretch()}),
}});

}  // namespace oru::res::search_progress
