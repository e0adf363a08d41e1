#include "platform/windows/resources.h"

namespace oru {

// Defined here alone, so that the host and every library share one list of each kind.
template <class Value>
std::vector<const Resource<Value>*>& Resource<Value>::all() {
    static std::vector<const Resource*> resources;
    return resources;
}

template class Resource<DialogTemplate>;
template class Resource<Menu>;
template class Resource<Picture>;
template class Resource<CString>;

}  // namespace oru
