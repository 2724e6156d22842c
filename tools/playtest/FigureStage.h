#pragma once

#include <string>

#include "engine/io/Xml.h"

namespace korvel {

/// A tree that shows a figure, with only its graphics and shapes, so that it needs no battle around
/// it. For a figure it is made from a tree with hit boxes if there is one. Throws a `Failure` when
/// the name is neither a figure nor a tree with one.
XmlElement FigureStage(const std::string& figureOrTree);

}  // namespace korvel
