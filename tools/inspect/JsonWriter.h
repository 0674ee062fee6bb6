// JsonWriter.h - a small streaming JSON writer for the inspector's output.
//
// Numbers are written so that they read back to the same value (shortest round-trip
// text); values that JSON cannot hold (NaN, infinities) are written as the strings
// "NaN", "Infinity" and "-Infinity".
#pragma once

#include <QString>

#include <vector>

namespace orvanta {

class JsonWriter {
  public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(const QString& key);

    void String(const QString& value);
    void Number(double value);
    void Number(float value);
    void Integer(long long value);
    void Bool(bool value);
    void Null();

    // Convenience for "key": value pairs.
    template <typename T> void Field(const QString& key, const T& value) {
        Key(key);
        Value(value);
    }

    const QString& Text() const { return out_; }

  private:
    void Value(const QString& v) { String(v); }
    void Value(const char* v) { String(QString::fromUtf8(v)); }
    void Value(double v) { Number(v); }
    void Value(float v) { Number(v); }
    void Value(int v) { Integer(v); }
    void Value(unsigned v) { Integer(v); }
    void Value(long long v) { Integer(v); }
    void Value(bool v) { Bool(v); }

    void BeforeValue(bool block = false);
    void WriteString(const QString& value);
    void NewLine();

    QString out_;
    struct Level {
        bool isArray;
        int count;
        bool hasBlocks;
    };
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

} // namespace orvanta
