// ViewerTestSupport.h - a GalaxyViewer over a temporary folder of small set files.
#pragma once

#include "GalaxyViewer.h"
#include "SetFileBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvanta::fixture {

class ViewerTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::unique_ptr<GalaxyViewer> viewer =
        std::make_unique<GalaxyViewer>(dir.path() + QLatin1Char('/'), QStringLiteral(","));

    // Writes the set as "<name>.txt" and renders it the way the Render button does.
    void Render(const QString& name, const SetFileBuilder& set) {
        WriteFile(dir, name + QStringLiteral(".txt"), set.Bytes());
        viewer->BtnRenderClick(name);
    }
    // Like Render, but returns the first line of the error's text, the message without its
    // place ("" when it worked).
    QString RenderError(const QString& name, const QByteArray& bytes) {
        WriteFile(dir, name + QStringLiteral(".txt"), bytes);
        try {
            viewer->BtnRenderClick(name);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what()).section(QLatin1Char('\n'), 0, 0);
        }
        return QString();
    }
    QString MaterialOf(const tk::Object& object) const {
        return object.MaterialSource() ? object.MaterialSource()->Name() : QString();
    }
};

} // namespace orvanta::fixture
