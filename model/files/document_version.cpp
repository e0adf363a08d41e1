/*
 * Keeps one version for the process; the setter answers the old one so that ScopedDocumentVersion
 * can restore it.
 */
#include "model/files/document_version.h"

#include <utility>

namespace oru {
namespace {

int documentVersion = kCurrentDocumentVersion;

}  // namespace

int DazaGetDocVer() {
    return documentVersion;
}

int setDocumentVersion(int version) {
    return std::exchange(documentVersion, version);
}

}  // namespace oru
