// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program's layout table is the design of the Qt forms: every control's
// rectangle, text, accessible name and font, each form's size and title, and the Tab order,
// read from the .ui files and compared, so that the two toolkits cannot drift apart.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/window_look.h"
#include "report/export_destinations.h"
#include "win32/form_layout.h"

namespace {

using quillon::win32::DesignedControl;
using quillon::win32::DesignedForm;

// What a .ui file says of one widget.
struct UiWidget {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    std::optional<std::string> text;
    std::optional<std::string> accessibleName;
    std::optional<std::string> styleSheet;
    std::string own;  // the widget's own part of the file
};

struct UiForm {
    std::string title;
    UiWidget form;
    std::map<std::string, UiWidget> widgets;
    std::vector<std::string> tabOrder;
    std::vector<std::string> actionTexts;  // in the order the menu adds them
};

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::optional<std::string> StringProperty(const std::string& xml, const std::string& name) {
    const std::regex pattern("<property name=\"" + name + "\">\\s*<string>([^<]*)</string>");
    std::smatch found;
    if (!std::regex_search(xml, found, pattern)) return std::nullopt;
    return found[1].str();
}

int Number(const std::string& xml, const std::string& tag) {
    std::smatch found;
    if (!std::regex_search(xml, found, std::regex("<" + tag + ">(-?[0-9]+)</" + tag + ">")))
        return -1;
    return std::stoi(found[1].str());
}

// A widget's own part of the file: up to the next widget or action.
UiWidget WidgetAt(const std::string& xml, std::size_t start, const std::string& name) {
    std::size_t end = xml.find("<widget", start + 1);
    end = std::min(end, xml.find("<action", start + 1));
    const std::string own =
        xml.substr(start, end == std::string::npos ? std::string::npos : end - start);
    UiWidget widget;
    widget.name = name;
    std::smatch geometry;
    if (std::regex_search(
            own, geometry,
            std::regex("<property name=\"geometry\">\\s*<rect>([\\s\\S]*?)</rect>"))) {
        const std::string rect = geometry[1].str();
        widget.x = Number(rect, "x");
        widget.y = Number(rect, "y");
        widget.width = Number(rect, "width");
        widget.height = Number(rect, "height");
    }
    widget.text = StringProperty(own, "text");
    widget.accessibleName = StringProperty(own, "accessibleName");
    widget.styleSheet = StringProperty(own, "styleSheet");
    widget.own = own;
    return widget;
}

UiForm ReadForm(const std::string& file) {
    const std::string xml = Read(std::string(QUILLON_UI_FORMS) + "/" + file);
    UiForm form;
    const std::regex widget("<widget class=\"[^\"]*\" name=\"([^\"]*)\">");
    bool first = true;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), widget);
         it != std::sregex_iterator(); ++it) {
        const UiWidget w = WidgetAt(xml, static_cast<std::size_t>(it->position()), (*it)[1].str());
        if (first) {
            form.form = w;
            first = false;
        } else {
            form.widgets[w.name] = w;
        }
    }
    form.title =
        StringProperty(xml.substr(0, xml.find("<widget", xml.find("<widget") + 1)), "windowTitle")
            .value_or("");
    const std::regex tab("<tabstop>([^<]*)</tabstop>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), tab); it != std::sregex_iterator();
         ++it)
        form.tabOrder.push_back((*it)[1].str());
    const std::regex added("<addaction name=\"([^\"]*)\"/>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), added);
         it != std::sregex_iterator(); ++it) {
        const std::size_t at = xml.find("<action name=\"" + (*it)[1].str() + "\">");
        if (at != std::string::npos)
            form.actionTexts.push_back(StringProperty(xml.substr(at, 300), "text").value_or(""));
    }
    return form;
}

// The font a style sheet gives: its pixel size and whether it is bold.
int StyleSheetPixels(const std::optional<std::string>& sheet) {
    std::smatch found;
    if (!sheet || !std::regex_search(*sheet, found, std::regex("font-size:\\s*([0-9]+)px")))
        return 0;
    return std::stoi(found[1].str());
}

bool StyleSheetBold(const std::optional<std::string>& sheet) {
    return sheet && sheet->find("font-weight: bold") != std::string::npos;
}

void ExpectSameDesign(const DesignedForm& table, const UiForm& ui, bool fontsFromStyleSheets) {
    EXPECT_EQ(table.clientWidth, ui.form.width);
    EXPECT_EQ(table.clientHeight, ui.form.height);
    EXPECT_EQ(table.title, ui.title);
    EXPECT_EQ(table.controlCount + (ui.widgets.count("PopupMenu1") ? 1 : 0), ui.widgets.size());
    for (std::size_t i = 0; i < table.controlCount; ++i) {
        const DesignedControl& c = table.controls[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ui.widgets.count(c.name), 1u) << "no such control in the .ui file";
        const UiWidget& w = ui.widgets.at(c.name);
        EXPECT_EQ(c.rect.x, w.x);
        EXPECT_EQ(c.rect.y, w.y);
        EXPECT_EQ(c.rect.width, w.width);
        EXPECT_EQ(c.rect.height, w.height);
        // The window text is the accessible name where the table gives no other.
        const std::string name = c.accessibleName ? c.accessibleName : (c.text ? c.text : "");
        if (w.accessibleName) {
            EXPECT_EQ(name, *w.accessibleName);
        }
        if (w.text && c.text) {
            EXPECT_EQ(std::string(c.text), *w.text);
        }
        if (fontsFromStyleSheets) {
            EXPECT_EQ(c.fontPixels, StyleSheetPixels(w.styleSheet));
            EXPECT_EQ(c.bold, StyleSheetBold(w.styleSheet));
        }
    }
    ASSERT_EQ(table.tabCount, ui.tabOrder.size());
    for (std::size_t i = 0; i < table.tabCount; ++i) EXPECT_EQ(table.tabOrder[i], ui.tabOrder[i]);
}

TEST(LayoutTable, MainWindowIsTheQtForm) {
    const UiForm ui = ReadForm("main_window.ui");
    ExpectSameDesign(quillon::win32::kMainForm, ui, false);
    // Both menus are built from the one list of destinations: the form holds no entries that
    // could drift from it.
    EXPECT_TRUE(ui.actionTexts.empty());
    // The envelope's hint is its tooltip.
    EXPECT_EQ(quillon::win32::kFeedbackHint,
              StringProperty(Read(std::string(QUILLON_UI_FORMS) + "/main_window.ui"), "toolTip"));
}

// Every colour a widget's palette gives a role, in each of its groups (active, inactive,
// disabled).
std::vector<quillon::Rgb> PaletteColours(const UiWidget& widget, const std::string& role) {
    std::vector<quillon::Rgb> colours;
    const std::regex colour("<colorrole role=\"" + role +
                            "\">[\\s\\S]*?<red>([0-9]+)</red>\\s*<green>([0-9]+)</green>"
                            "\\s*<blue>([0-9]+)</blue>");
    for (auto it = std::sregex_iterator(widget.own.begin(), widget.own.end(), colour);
         it != std::sregex_iterator(); ++it)
        colours.push_back(
            {std::stoi((*it)[1].str()), std::stoi((*it)[2].str()), std::stoi((*it)[3].str())});
    return colours;
}

// The look both programs draw (core/window_look.h) is the form's: the big button's corners
// and the result box's colours in every palette group.
TEST(LayoutTable, MainWindowLookIsTheQtForm) {
    const UiForm ui = ReadForm("main_window.ui");
    std::smatch found;
    const std::string& button = ui.widgets.at("BCMaterialDesignButton1").own;
    ASSERT_TRUE(std::regex_search(
        button, found,
        std::regex("<property name=\"roundBorders\">\\s*<double>([0-9.]+)</double>")));
    EXPECT_EQ(quillon::MaterialLook{}.roundBorders, std::stod(found[1].str()));

    const struct {
        const char* role;
        quillon::Rgb colour;
    } memo[] = {{"Base", quillon::kResultBoxBackground}, {"Text", quillon::kResultBoxText}};
    for (const auto& row : memo) {
        SCOPED_TRACE(row.role);
        const std::vector<quillon::Rgb> colours = PaletteColours(ui.widgets.at("Memo1"), row.role);
        ASSERT_EQ(colours.size(), 3u);
        for (const quillon::Rgb& c : colours) EXPECT_TRUE(c == row.colour);
    }
}

TEST(LayoutTable, AboutDialogIsTheQtForm) {
    ExpectSameDesign(quillon::win32::kAboutForm, ReadForm("about_dialog.ui"), true);
}

// Each export destination has a label, a name and an id of its own, clear of the main
// window's controls, since both share the window's command ids.
TEST(LayoutTable, ExportDestinationsAreDistinct) {
    const auto& destinations = quillon::ExportDestinations();
    ASSERT_FALSE(destinations.empty());
    std::map<int, std::string> ids;
    std::map<std::string, int> names;
    for (std::size_t i = 0; i < quillon::win32::kMainForm.controlCount; ++i)
        ids.emplace(quillon::win32::kMainForm.controls[i].id,
                    quillon::win32::kMainForm.controls[i].name);
    for (const quillon::ExportDestination& d : destinations) {
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(ids.emplace(d.id, d.name).second) << "id taken by " << ids[d.id];
        EXPECT_TRUE(names.emplace(d.name, d.id).second);
        EXPECT_NE(std::string(d.label), "");
        EXPECT_NE(d.run, nullptr);
        EXPECT_EQ(quillon::ExportDestinationWithId(d.id), &d);
    }
    EXPECT_EQ(quillon::ExportDestinationWithId(quillon::win32::kGetDatesButton), nullptr);
}

// Every control has a name for assistive technology, and the ids are distinct.
TEST(LayoutTable, EveryControlIsNamedAndDistinct) {
    for (const DesignedForm* form : {&quillon::win32::kMainForm, &quillon::win32::kAboutForm}) {
        std::map<int, std::string> ids;
        for (std::size_t i = 0; i < form->controlCount; ++i) {
            const DesignedControl& c = form->controls[i];
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(ids.emplace(c.id, c.name).second) << "id taken by " << ids[c.id];
            EXPECT_EQ(&form->control(c.id), &c);
            const bool named = (c.accessibleName && *c.accessibleName) || (c.text && *c.text);
            // Label2 and Label3 take their texts from the About texts, Memo1 its name.
            EXPECT_TRUE(named || std::string(c.name) == "Label2" ||
                        std::string(c.name) == "Label3");
        }
    }
}

}  // namespace
