#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace oru {

/// An XML document, or one of its elements: a name, a text and child elements.
class CXmlNode {
public:
    /// A node without a parent stands for the document.
    explicit CXmlNode(CXmlNode* parent = nullptr) : parent_(parent) {}
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    /// Replaces the children by the elements of a file in UTF-8 or code page 932. False, and no
    /// children, when the file cannot be read or is not well formed.
    bool OpenXml(const CString& path);

    /// The element's name.
    CString GetTag() const { return tag_; }

    /// The nearest element of that name: this one, else a child, else a grandchild, and so on. Null
    /// when there is none.
    CXmlNode* FindTag(std::string_view tag);
    /// As FindTag; `text` receives the element's text, or an empty one.
    CXmlNode* FindData(std::string_view tag, CString* text);

    /// Starts a walk through the direct children; null when there are none.
    CXmlNode* GetFirstChild();
    /// The next child of that walk; null at the end.
    CXmlNode* GetNextChild();

private:
    template <class Element>
    bool adoptChildren(const Element& element);
    int depth() const { return parent_ ? parent_->depth() + 1 : 0; }

    CXmlNode* parent_;
    CString tag_;
    CString text_;
    std::vector<std::unique_ptr<CXmlNode>> children_;
    std::size_t nextChild_ = 0;
};

}  // namespace oru
