#pragma once
// What one category's parameter panel is made of: every label, button and
// field with its place, start text, hint and tab order, and which value each
// field shows. The five panels are tables of these; ParamPanel builds them.

#include <QRect>

#include <vector>

namespace quillet
{

enum class PanelControl {
    Caption, // fixed text
    ValueLabel, // text replaced by the value of its source
    Button, // disabled, without action
    CurrentField, // read-only field showing the value of its source
    NewField, // editable field: the new value of its edit index
};

struct PanelControlSpec {
    PanelControl kind;
    QRect geometry;
    const char* text = ""; // caption or start text, UTF-8
    const char* hint = nullptr;
    int source = -1; // ValueLabel, CurrentField: the channel (or panel input) shown
    int editIndex = -1; // CurrentField, NewField: the parameter's edit index
    int tabOrder = 0; // 0: left out of the keyboard's tab chain
    bool bold = false;
    bool centred = false;
};

struct PanelDescriptor {
    QRect geometry;
    int sourceCount = 0; // values arrive on sources 0 … sourceCount − 1
    int gridSource = -1; // first of the four sources (width, height, column, row) scaled to pixels
    int ammoListSource = -1; // its text is shown with every "ammo_" removed
    int fullIconSource = -1; // its value is passed on as the full icon name
    std::vector<PanelControlSpec> controls;
};

// Small constructors that keep the panel tables readable.
inline PanelControlSpec caption(
    QRect geometry, const char* text, const char* hint = nullptr, bool bold = false, bool centred = false)
{
    return { PanelControl::Caption, geometry, text, hint, -1, -1, 0, bold, centred };
}

inline PanelControlSpec valueLabel(QRect geometry, const char* startText, const char* hint, int source)
{
    return { PanelControl::ValueLabel, geometry, startText, hint, source };
}

inline PanelControlSpec disabledButton(QRect geometry, const char* text, const char* hint, int tabOrder)
{
    return { PanelControl::Button, geometry, text, hint, -1, -1, tabOrder };
}

inline PanelControlSpec currentField(
    QRect geometry, const char* startText, const char* hint, int source, int editIndex = -1, int tabOrder = 0)
{
    return { PanelControl::CurrentField, geometry, startText, hint, source, editIndex, tabOrder };
}

inline PanelControlSpec newField(QRect geometry, const char* hint, int editIndex, int tabOrder)
{
    return { PanelControl::NewField, geometry, "", hint, -1, editIndex, tabOrder };
}

} // namespace quillet
