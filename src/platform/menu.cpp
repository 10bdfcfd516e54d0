/*
 * Stores menu entries as a tree of plain pointers: constructing an entry with a parent links both
 * directions, and the setters only change flags that are read back later.
 */
#include "platform/menu.h"

namespace platform {

MenuItem::MenuItem(Form& /*owner*/, const std::string& sCaption) : sCaption_(sCaption) {}

MenuItem::MenuItem(MenuItem& parent, const std::string& sCaption)
    : sCaption_(sCaption), parent_(&parent) {
    // Entries appear in Children() in construction order; the parent does not own them.
    parent.children_.push_back(this);
}

const std::string& MenuItem::Caption() const {
    return sCaption_;
}
void MenuItem::SetChecked(bool bChecked) {
    bChecked_ = bChecked;
}
bool MenuItem::Checked() const {
    return bChecked_;
}
void MenuItem::SetVisible(bool bVisible) {
    bVisible_ = bVisible;
}
bool MenuItem::Visible() const {
    return bVisible_;
}
const std::vector<MenuItem*>& MenuItem::Children() const {
    return children_;
}
MenuItem* MenuItem::Parent() const {
    return parent_;
}

}  // namespace platform
