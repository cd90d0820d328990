#include <QApplication>

#include "unit1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quillon::TForm1 Form1;
    Form1.show();
    return app.exec();
}
