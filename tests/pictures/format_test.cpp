// Every committed picture decodes, and there are pictures to decode.
#include "picture_file.h"

#include <QDirIterator>

#include <gtest/gtest.h>

// Walks every subfolder of the assets folder for the four suffixes. A file that Qt cannot load
// gives a null QImage, so that file fails under its own path.
TEST(Pictures, EveryCommittedPictureDecodes)
{
    QDirIterator it(pictures::path(""), {"*.bmp", "*.gif", "*.jpg", "*.ico"}, QDir::Files,
                    QDirIterator::Subdirectories);
    int decoded = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
        ++decoded;
    }
    // Without this check, an empty or misplaced assets folder would let the loop run zero times
    // and the test would pass.
    EXPECT_GT(decoded, 0) << "no picture found below " << pictures::path("").toStdString();
}
