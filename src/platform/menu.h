// Menu entries of a form: a hidden root opened as a popup, submenus, check marks
// and separators (an entry captioned "-"). The entries are plain data; a backend
// builds the native menu from them each time Form::PopupMenu opens it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Form;

class MenuItem {
  public:
    MenuItem(Form& owner, const std::string& sCaption);       // a top-level entry
    MenuItem(MenuItem& parent, const std::string& sCaption);  // an entry inside it
    ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Caption() const;
    bool IsSeparator() const { return Caption() == "-"; }
    void SetChecked(bool bChecked);
    bool Checked() const;
    // A hidden top-level entry shows no menu bar; it still opens as a popup.
    void SetVisible(bool bVisible);
    bool Visible() const;
    const std::vector<MenuItem*>& Children() const;
    MenuItem* Parent() const;

    std::function<void()> OnClick;

  private:
    std::string sCaption_;
    bool bChecked_ = false;
    bool bVisible_ = true;
    MenuItem* parent_ = nullptr;
    std::vector<MenuItem*> children_;
};

}  // namespace platform
