#pragma once
// The registration lists: each registers every item of one kind with the host's
// component model, in declaration order.
#include "host/component.h"

namespace frame {

using host::ModelPtr;
using host::RefListPtr;

void RegisterVariables(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList);
void RegisterVariable(const ModelPtr& ComponentModel, std::string Name);
void RegisterCommands(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList);
void RegisterMenus(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList);
void RegisterEditDisplays(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList);
void RegisterMethods(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList);
void RegisterRelations(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList);
void RegisterArrays(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList);
void RegisterCollections(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList);

}  // namespace frame
