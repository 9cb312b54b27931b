#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kestrova 2000");
    QMainWindow window;
    window.setWindowTitle("Kestrova 2000");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
