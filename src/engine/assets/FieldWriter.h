/*
 * The writing counterpart of FieldReader: the same walk over a record's fields passes their values
 * to a JsonWriter. Values go out as they are met, so no path is kept, and TakeText is called once
 * the walk is over.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/assets/JsonWriter.h"

namespace Tarnvale {

// Writes a record's fields straight into its saved text.
class FieldWriter final : public FieldList {
public:
    FieldWriter() : FieldList(Dialect::Saved) {}

    std::string TakeText() { return json.TakeText(); }
    // Null is what makes IsReading() false, and with it the shared code leaves the record's values
    // alone.
    const Json* Source() const override { return nullptr; }

private:
    void Plain(bool& value) override { json.Bool(value); }
    void Plain(int& value) override { json.Integer(value); }
    void Plain(std::int64_t& value) override { json.Integer(value); }
    void Plain(float& value) override { json.Float(value); }
    void Plain(double& value) override { json.Double(value); }
    void Plain(std::string& value) override { json.String(value); }
    void Plain(Json& value) override { json.Value(value); }
    void Enumerator(int& number, const EnumTable&) override { json.Integer(number); }

    bool Null(bool isEmpty) override {
        // The null is written here, and the answer tells the caller to write no value after it.
        if (isEmpty) json.Null();
        return isEmpty;
    }

    void BeginRecord() override { json.BeginObject(); }
    void EndRecord() override { json.EndObject(); }

    std::size_t BeginList(std::size_t size) override {
        json.BeginArray();
        return size;
    }

    void EndList() override { json.EndArray(); }

    bool EnterField(std::string_view name) override {
        json.Name(name);
        // Writing skips no field, so a saved text holds each one that the record lists.
        return true;
    }

    void EnterItem(std::size_t) override {}
    void Leave() override {}

    JsonWriter json;
};

}  // namespace Tarnvale
