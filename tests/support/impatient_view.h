#pragma once

#include "model/geometry/view.h"
#include "res/dialogs/progress.h"
#include "support/dialog_driver.h"

namespace oru::test {

/// A view whose user presses the progress dialog's Cancel button after so many nodes.
class ImpatientView : public CWnd {
public:
    explicit ImpatientView(int nodes) : nodesLeft_(nodes) { view.window = this; }
    void invalidate() override {
        if (--nodesLeft_ == 0) User(res::search_progress::kTemplate).click(IDCANCEL);
    }

    ViewInf view;

private:
    int nodesLeft_;
};

}  // namespace oru::test
