#include "ShaderSources.h"

#include <QFile>

#include <mutex>
#include <stdexcept>

// The stage files are compiled into this static library; nothing refers to their
// registration, so the linker would leave it out unless it is called. Q_INIT_RESOURCE must
// not be used inside a namespace.
static void RegisterShaderResources() {
    Q_INIT_RESOURCE(toolkit_shaders);
}

namespace tk::shaders {

namespace {

QByteArray ReadShaderFile(const QString& file) {
    static std::once_flag registered;
    std::call_once(registered, RegisterShaderResources);
    QFile source(QStringLiteral(":/toolkit/shaders/") + file);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("The shader file %1 is missing.").arg(file).toStdString());
    return source.readAll();
}

} // namespace

// GLSL 330 has no include of its own. The lighting and the choice of program for a solid are
// used by several stages, and the ray-cast is one stage for three shapes picked by SHAPE:
// written once each in resources/shaders/common and pasted in by a line
// `#include "common/NAME.glsl"`, so that copies cannot drift apart. Pasted files include
// nothing themselves.
QByteArray StageSource(const QString& file) {
    static const QByteArray directive("#include \"");
    QByteArray source;
    for (const QByteArray& line : ReadShaderFile(file).split('\n')) {
        if (line.startsWith(directive) && line.endsWith('"'))
            source += ReadShaderFile(QString::fromUtf8(line.mid(directive.size()).chopped(1)));
        else
            source += line;
        source += '\n';
    }
    return source;
}

} // namespace tk::shaders
