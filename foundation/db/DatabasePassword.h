#pragma once
// The database key is not kept whole anywhere: it is put together from pieces of the text
// of statement 357. Plain C++, shared with the tool that builds the shipped databases.
#include <string>
#include <string_view>

std::string BuildPasswordFromText(std::string_view text);
