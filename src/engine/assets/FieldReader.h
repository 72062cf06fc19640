/*
 * Declares the FieldList that reads. Its state is a path of steps from the whole JSON value down
 * to the value at hand, and the overrides take their input from the last step. The reader points
 * into the JSON without owning it, so that JSON must outlive the read.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"

namespace Tarnvale {

// Fills a record's fields from a JSON value.
class FieldReader final : public FieldList {
public:
    struct Fault {
        // The way to the value, for example "rewards[2].amount"; empty for the record itself.
        std::string field;
        std::string problem;
    };

    // Stops at the first fault and answers it.
    static std::optional<Fault> Read(const Json& json, Dialect dialect, const FieldWalk& walk);

    const Json* Source() const override { return path.back().value; }

private:
    struct Step {
        const Json* value = nullptr;
        std::string label;
        // The fields that the record asked for and the text has. EndRecord compares the object's
        // members with them.
        std::vector<std::string> listedFields;
    };

    // The first step is the whole value, with an empty label, so Source() has a step to answer
    // from the start.
    FieldReader(const Json& json, Dialect spoken) : FieldList(spoken), path{Step{&json}} {}

    void Plain(bool& value) override { value = Source()->AsBool(); }
    void Plain(int& value) override { value = Source()->AsInt(); }
    void Plain(std::int64_t& value) override { value = Source()->AsInt64(); }
    void Plain(float& value) override;
    void Plain(double& value) override;
    void Plain(std::string& value) override { value = Source()->AsString(); }
    void Plain(Json& value) override { value = *Source(); }
    void Enumerator(int& number, const EnumTable& names) override;
    // The text alone decides here; the holder's present state is ignored.
    bool Null(bool) override { return Source()->IsNull(); }

    void BeginRecord() override;
    void EndRecord() override;
    std::size_t BeginList(std::size_t) override { return Source()->Items().size(); }
    void EndList() override {}

    bool EnterField(std::string_view name) override;
    void EnterItem(std::size_t index) override;
    // Pairs with EnterItem, or with an EnterField that answered true.
    void Leave() override { path.pop_back(); }

    void EnterMember(std::string_view name, const Json& member);
    std::string PathText() const;

    std::vector<Step> path;
};

}  // namespace Tarnvale
