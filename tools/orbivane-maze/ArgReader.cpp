/*
 * Reads command-line words in order for the maze tool: nextOption takes a word that must begin
 * with two dashes, and value, text, integer and real take the word after it. The first failure is
 * kept as the error and later ones are dropped, so the message names the earliest problem.
 */
#include "tools/orbivane-maze/ArgReader.h"

#include "maze/EscapedText.h"

#include <charconv>
#include <cmath>

namespace orbivane {

// Advances past the word even when it is refused; the caller checks atEnd first.
std::string_view ArgReader::nextOption()
{
    const std::string_view word = args_[pos_++];
    if (!word.starts_with("--")) {
        fail("unexpected argument " + QuotedArgument(word));
        return {};
    }
    return word;
}

void ArgReader::fail(std::string message)
{
    if (error_.empty())
        error_ = std::move(message);
}

std::optional<std::string_view> ArgReader::value(std::string_view option)
{
    if (atEnd()) {
        fail("missing value for " + std::string(option));
        return std::nullopt;
    }
    return args_[pos_++];
}

std::optional<std::string_view> ArgReader::text(std::string_view option)
{
    return value(option);
}

std::optional<long long> ArgReader::integer(std::string_view option)
{
    const auto word = value(option);
    if (!word)
        return std::nullopt;
    long long result = 0;
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), result);
    // The whole word must be read: "12x" fails because the parse stops at the x.
    if (error != std::errc() || end != word->data() + word->size() || word->empty()) {
        fail(std::string(option) + " needs a whole number, not " + QuotedArgument(*word));
        return std::nullopt;
    }
    return result;
}

std::optional<double> ArgReader::real(std::string_view option)
{
    const auto word = value(option);
    if (!word)
        return std::nullopt;
    double result = 0;
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), result);
    // Finiteness is checked because from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != word->data() + word->size() || word->empty() || !std::isfinite(result)) {
        fail(std::string(option) + " needs a number, not " + QuotedArgument(*word));
        return std::nullopt;
    }
    return result;
}

} // namespace orbivane
