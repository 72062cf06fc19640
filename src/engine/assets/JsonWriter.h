#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnvale {

class Json;

// Writes JSON text piece by piece, without building a value first.
// A number takes the shortest form that reads back the same; the three that JSON cannot hold become the texts
// "Infinity", "-Infinity" and "NaN". A byte that is not UTF-8 becomes the replacement character.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Name(std::string_view name);

    void Null() { Word("null"); }
    void Bool(bool flag) { Word(flag ? "true" : "false"); }
    void Integer(std::int64_t number);
    void Float(float number);
    void Double(double number);
    void String(std::string_view characters);
    void Value(const Json& json);

    std::string TakeText() { return std::move(text); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Word(std::string_view word);
    void Escape(unsigned char symbol);

    template <class Number>
    void Digits(Number number);

    std::string text;
    bool needsComma = false;
};

}  // namespace Tarnvale
