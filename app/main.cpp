// Program entry: hands the project description to the forms runtime, which never returns.
#include "project_description.h"
#include "runtime.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const rt::Project project = app::project();
    rt::run(project);
}
