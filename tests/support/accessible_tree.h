// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible tree of a window as a screen reader meets it, written out one node a line
// and indented by depth: role, name, value, the states that matter to its user, actions,
// and the control's objectName to find it by.
#pragma once

#include <QAccessible>
#include <QMetaEnum>
#include <QStringList>
#include <QWidget>

namespace quillon::test {

inline QString RoleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

inline QStringList StateNames(const QAccessible::State& s) {
    const struct {
        bool set;
        const char* name;
    } states[] = {
        {bool(s.disabled), "disabled"},
        {bool(s.invisible), "invisible"},
        {bool(s.focusable), "focusable"},
        {bool(s.focused), "focused"},
        {bool(s.readOnly), "readOnly"},
        {bool(s.editable), "editable"},
        {bool(s.selectableText), "selectableText"},
        {bool(s.multiLine), "multiLine"},
        {bool(s.linked), "linked"},
        {bool(s.pressed), "pressed"},
        {bool(s.checkable), "checkable"},
        {bool(s.checked), "checked"},
        {bool(s.defaultButton), "defaultButton"},
        {bool(s.hasPopup), "hasPopup"},
        {bool(s.modal), "modal"},
        {bool(s.active), "active"},
    };
    QStringList names;
    for (const auto& state : states)
        if (state.set) names << QString::fromLatin1(state.name);
    return names;
}

// A text on one line: line breaks written as \n.
inline QString OneLine(QString text) {
    return text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

inline void AppendAccessibleTree(QAccessibleInterface* node, int depth, QStringList& lines) {
    if (!node || !node->isValid()) return;
    QString line = QString(2 * depth, QLatin1Char(' ')) + RoleName(node->role()) +
                   QStringLiteral(" \"") + OneLine(node->text(QAccessible::Name)) +
                   QLatin1Char('"');
    const QString value = node->text(QAccessible::Value);
    if (!value.isEmpty()) line += QStringLiteral(" = \"") + OneLine(value) + QLatin1Char('"');
    if (node->object() && !node->object()->objectName().isEmpty())
        line += QStringLiteral(" (") + node->object()->objectName() + QLatin1Char(')');
    line +=
        QStringLiteral(" [") + StateNames(node->state()).join(QLatin1Char(' ')) + QLatin1Char(']');
    if (QAccessibleActionInterface* actions = node->actionInterface())
        if (!actions->actionNames().isEmpty())
            line +=
                QStringLiteral(" actions: ") + actions->actionNames().join(QStringLiteral(", "));
    lines << line;
    for (int i = 0; i < node->childCount(); ++i)
        AppendAccessibleTree(node->child(i), depth + 1, lines);
}

inline QString AccessibleTree(QWidget* window) {
    QStringList lines;
    AppendAccessibleTree(QAccessible::queryAccessibleInterface(window), 0, lines);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace quillon::test
