// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A program built without the embedded page: the click says which resource is missing and
// writes and opens nothing; the clean-up still removes an empty scratch folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/error.h"
#include "feedback/feedback.h"
#include "support/error_message.h"
#include "support/temp_home.h"

namespace quillon {
namespace {

TEST(FeedbackClickWithoutThePage, RaisesResourceNotFoundAndOpensNothing) {
    test::TempHome home;
    int opened = 0;
    std::string error;
    ScratchFolder scratch(ScratchDir());
    error = test::MessageOf(
        [&] { scratch.openFeedbackPage([&](const std::string&) { return ++opened > 0; }); });
    EXPECT_EQ(error, "Resource \"comentarios\" not found");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(home.page())));
    EXPECT_EQ(opened, 0);

    scratch.cleanUp();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(home.scratch())));
}

}  // namespace
}  // namespace quillon
