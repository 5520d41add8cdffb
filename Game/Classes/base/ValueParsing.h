#pragma once

#include "base/NumberValue.h"
#include "base/SSString.h"

#include <string>
#include <vector>

class TiXmlElement;

// Number lists have ';' between groups and ',' within one. These replace `out`, and skip groups of the wrong size.

/// "1,100;3,300"
void convertSSStringToTypeValueVec(const SSString& text, std::vector<NumberValue>& out);
void convertSSStringToTypeValueVec(const SSString& text, std::vector<IDValue>& out);
/// "type,id,value;...", of which the type is dropped.
void convertSSStringToTypeValueWithType(const SSString& text, std::vector<IDValue>& out);
/// Every number of every group.
void convertStringToValueVec(const SSString& text, std::vector<int>& out);
/// The numbers of a single group.
void convertSSStringToTypeValue(const SSString& text, std::vector<int>& out);

// Attributes. A null element, a null name and a missing attribute are no error.

/// Leaves `out` alone when the attribute is missing.
void getString(std::string& out, const TiXmlElement* element, const char* name);
/// These append the ','-separated pieces.
void getVector(std::vector<int>& out, const TiXmlElement* element, const char* name);
void getVector(std::vector<SSString>& out, const TiXmlElement* element, const char* name);
/// Leaves `out` alone unless the attribute holds exactly two numbers.
void getNumberValue(NumberValue& out, const TiXmlElement* element, const char* name);
void getVecOfNumberValue(const TiXmlElement* element, const char* name, std::vector<NumberValue>& out);

/// Replaces `out` with the pieces between the separators, empty ones included.
void SplitStr(const std::string& text, const char* separator, std::vector<std::string>& out);
/// Takes the two non-empty pieces of "{a,b}"; false, with `out` empty, for any other form.
bool SplitWithForm(const char* text, std::vector<std::string>& out);
/// Cuts out the first balanced "{...}", or its first `maxBytes`. Braces in quoted strings count too.
void TramsformJsonData(const std::vector<char>* data, std::string& out, int maxBytes);
