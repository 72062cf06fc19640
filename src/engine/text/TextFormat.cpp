/*
 * Fills the placeholders of a pattern with the texts of its arguments. Numbers become text when
 * the argument is built, so they carry the marks current at that moment.
 */
#include "engine/text/TextFormat.h"

#include "engine/text/NumberMarks.h"

namespace Tarnvale {
namespace {

const TextArgument* ArgumentFor(std::string_view placeholder, const TextArguments& arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const TextArgument& argument = arguments[index];
        // An unnamed argument answers to its position among all arguments, named ones counted:
        // behind one named argument, the first unnamed one is {1}.
        if (placeholder == (argument.name.empty() ? std::to_string(index) : argument.name)) return &argument;
    }
    return nullptr;
}

}  // namespace

TextArgument::TextArgument(float number) : text(NumberMarks::Current().General(number)) {}
TextArgument::TextArgument(double number) : text(NumberMarks::Current().General(number)) {}

TextArgument TextArgument::Named(std::string name, TextArgument value) {
    value.name = std::move(name);
    return value;
}

std::string FormatText(std::string_view pattern, const TextArguments& arguments) {
    std::string text;
    for (std::size_t close; (close = pattern.find('}')) != std::string_view::npos; pattern.remove_prefix(close + 1)) {
        // Takes the nearest '{' before the '}', so "{a {0}" with "x" gives "{a x". Inserted text
        // is never searched for placeholders.
        const std::size_t open = pattern.rfind('{', close);
        const TextArgument* argument = open == std::string_view::npos
                                           ? nullptr
                                           : ArgumentFor(pattern.substr(open + 1, close - open - 1), arguments);
        if (argument) {
            text.append(pattern.substr(0, open)).append(argument->text);
        } else {
            // An unknown placeholder stays as it was written.
            text.append(pattern.substr(0, close + 1));
        }
    }
    return text.append(pattern);
}

}  // namespace Tarnvale
