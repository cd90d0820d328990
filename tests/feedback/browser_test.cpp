// The page file a click writes, loaded by headless Chromium with the network shut off: the
// browser's document must be the page as written, with the form, its two fields, the
// button, the integrity checks and the two hidden notes. The external files fail to load
// without a network, which the page survives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <string>
#include <vector>

#include "feedback.h"
#include "html_tokens.h"
#include "page_constants.h"
#include "page_values.h"
#include "temp_home.h"

namespace quillon {
namespace {

using test::Token;

constexpr const char* kChromium = "/usr/bin/chromium";

// Chromium's document after loading the file, serialised; empty when it did not run.
std::string DumpDom(const std::string& path) {
    QTemporaryDir profile;
    QStringList arguments = {
        QStringLiteral("--headless"),
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
        // No name resolves, so nothing leaves the machine.
        QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND"),
        QStringLiteral("--user-data-dir=") + profile.path(),
    };
    if (geteuid() == 0) arguments << QStringLiteral("--no-sandbox");
    arguments << QStringLiteral("--dump-dom")
              << QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded);

    QProcess chromium;
    chromium.setProcessChannelMode(QProcess::SeparateChannels);
    chromium.start(QString::fromLatin1(kChromium), arguments);
    if (!chromium.waitForFinished(120000) || chromium.exitCode() != 0) {
        ADD_FAILURE() << "chromium: " << chromium.errorString().toStdString() << "\n"
                      << chromium.readAllStandardError().toStdString();
        return {};
    }
    return chromium.readAllStandardOutput().toStdString();
}

std::vector<Token> StartTags(const std::vector<Token>& tokens, const std::string& name) {
    std::vector<Token> found;
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Start && t.name == name) found.push_back(t);
    }
    return found;
}

const Token* ById(const std::vector<Token>& tokens, const std::string& id) {
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Start && t.Value("id") == id) return &t;
    }
    return nullptr;
}

class FeedbackPageInChromium : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(access(kChromium, X_OK), 0) << kChromium << " is missing (setup-debian.sh test)";
        // The browser stands in for the default application: the click hands it the file.
        OpenFeedbackPage(ScratchDir(), [this](const std::string& path) {
            opened_.push_back(path);
            dom_ = DumpDom(path);
            return !dom_.empty();
        });
        ASSERT_EQ(opened_, std::vector<std::string>{home_.page()});
        ASSERT_FALSE(dom_.empty());
        tokens_ = test::Tokenize(dom_);
    }

    test::TempHome home_{QStringLiteral("Muñoz José")};
    std::vector<std::string> opened_;
    std::string dom_;
    std::vector<Token> tokens_;
};

// The parser kept every element where the page put it: nothing moved, dropped or added.
TEST_F(FeedbackPageInChromium, ParsesThePageAsWritten) {
    EXPECT_EQ(test::Outline(tokens_),
              test::Outline(test::Tokenize(test::ReadFile(home_.page()).toStdString())));
}

TEST_F(FeedbackPageInChromium, HasTheFormWithItsTwoFieldsAndTheSubmitButton) {
    const std::vector<Token> forms = StartTags(tokens_, "form");
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].Value("id"), "gform");
    EXPECT_EQ(forms[0].Value("method"), "POST");
    EXPECT_EQ(forms[0].Value("class"), "pure-form pure-form-stacked");
    EXPECT_EQ(forms[0].Value("action"), kRelayEndpoint);

    std::vector<std::string> named;
    for (const Token& t : tokens_) {
        if (t.kind == Token::Kind::Start && t.Find("name") && t.name != "meta") {
            named.push_back(t.name + " " + t.Value("name"));
        }
    }
    EXPECT_EQ(named, (std::vector<std::string>{"textarea message", "input email"}));
    const Token* email = ById(tokens_, "email");
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->Value("type"), "email");
    EXPECT_NE(email->Find("required"), nullptr);

    const std::vector<Token> buttons = StartTags(tokens_, "button");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].Find("type"), nullptr);  // so it submits the form
    EXPECT_NE(dom_.find("<i class=\"fa fa-paper-plane\"></i>&nbsp;Enviar</button>"),
              std::string::npos);
}

TEST_F(FeedbackPageInChromium, ChecksTheIntegrityOfEveryExternalFile) {
    std::vector<Token> external = StartTags(tokens_, "link");
    const std::vector<Token> scripts = StartTags(tokens_, "script");
    external.insert(external.end(), scripts.begin(), scripts.end());
    ASSERT_EQ(external.size(), 4u);
    for (const Token& t : external) {
        SCOPED_TRACE(t.Render());
        EXPECT_EQ(t.Value("integrity").rfind("sha384-", 0), 0u);
        EXPECT_EQ(t.Value("integrity").size(), 7u + 64u);  // 48 digest bytes in base64
        EXPECT_EQ(t.Value("crossorigin"), "anonymous");
    }
}

TEST_F(FeedbackPageInChromium, KeepsTheThankYouAndTheInvalidAddressNotesHidden) {
    const Token* thanks = ById(tokens_, "thankyou_message");
    const Token* invalid = ById(tokens_, "email-invalid");
    ASSERT_NE(thanks, nullptr);
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(thanks->Value("style"), "display:none;");
    EXPECT_EQ(invalid->Value("style"), "display:none");
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
