#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillon 1.0"));
    window.setFixedSize(395, 307);
    window.show();
    return app.exec();
}
