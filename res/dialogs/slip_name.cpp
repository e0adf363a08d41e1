/*
 * Lays out a box in which the name is the one editable field, limited to 14 bytes; X, Y and the
 * radius are labels to be filled in.
 */
#include "res/dialogs/slip_name.h"

#include "res/common.h"

namespace oru::res::slip_name {

const DialogResource kResource(kTemplate, {"すべり面登録", {
    group("すべり面", {
        table({
            {label("名称"), edit(kName).maxBytes(14).width(20)},
            {label("X"), label(kX)},
            {label("Y"), label(kY)},
            {label("半径"), label(kRadius)},
        }),
    }),
    okCancelRow(),
}});

}  // namespace oru::res::slip_name
