// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLibrary>
#include <QString>

// A library opened at run time rather than linked, and its functions found
// by name. The set is complete only when the library loaded and every name
// asked for was found. The library stays loaded: QLibrary does not unload on
// destruction.
class RuntimeLibrary {
public:
    RuntimeLibrary(const QString& name, int version) : m_library(name, version) {
        m_complete = m_library.load();
    }

    template <typename Function>
    void resolve(Function& function, const char* name) {
        function = m_complete ? reinterpret_cast<Function>(m_library.resolve(name)) : nullptr;
        m_complete = m_complete && function != nullptr;
    }

    bool complete() const { return m_complete; }

private:
    QLibrary m_library;
    bool m_complete;
};
