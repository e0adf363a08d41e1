#pragma once

#include "platform/base/scoped.h"

namespace oru {

/// The newest layout of a document.
inline constexpr int kCurrentDocumentVersion = 464;

/// The version of the document being stored or loaded; the current one until it is set.
int DazaGetDocVer();

/// Sets the version for the storing or loading that follows, and answers the previous one.
int setDocumentVersion(int version);

/// Sets the document version until the end of the scope.
using ScopedDocumentVersion = ScopedSetting<int, setDocumentVersion>;

}  // namespace oru
