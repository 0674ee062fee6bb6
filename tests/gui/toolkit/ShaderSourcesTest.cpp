#include "ShaderSources.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tk;

namespace {

// GL compiles the stages only where a context exists; what the loader adds (the pasted
// pieces, the version line first) is checked here without one.
TEST(ShaderSources, EveryStageLoadsWithItsPiecesPastedAndTheVersionOnTheFirstLine) {
    const QByteArray ball = shaders::StageSource(QStringLiteral("ball.frag.glsl"));
    EXPECT_TRUE(ball.contains("vec3 shade(")) << "the lighting is pasted in";

    const QStringList stages =
        QDir(QStringLiteral(":/toolkit/shaders")).entryList({QStringLiteral("*.glsl")});
    EXPECT_EQ(stages.size(), 18) << "a vertex and a fragment stage for each of nine programs";
    for (const QString& stage : stages) {
        const QByteArray source = shaders::StageSource(stage);
        EXPECT_FALSE(source.contains("\n#include")) << stage.toStdString();
        // Mesa takes the version only on the very first line, before any comment.
        EXPECT_TRUE(source.startsWith("#version 330 core\n")) << stage.toStdString();
    }
}

TEST(ShaderSources, MissingFileIsAnErrorNamingIt) {
    try {
        shaders::StageSource(QStringLiteral("nothing.vert.glsl"));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("nothing.vert.glsl"), std::string::npos);
    }
}

} // namespace
