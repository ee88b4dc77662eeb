#include "region/trains/Waggon3D.h"

#include "enums/vestrel/ResourceIDs.h"
#include "platform/scene/Mesh3D.h"
#include "region/trains/TrainModel.h"
#include "region/trains/VehicleFiles.h"

#include <map>

namespace {

const std::map<int, std::uint32_t> WAGGON_COLOR = {
    {ResourceIDs::COAL, 0x000000},       {ResourceIDs::CEREAL, 0xEED65D},
    {ResourceIDs::IRON, 0xA4A4A4},       {ResourceIDs::WOOD, 0x61380B},
    {ResourceIDs::BOARDS, 0xDBA901},     {ResourceIDs::ORE, 0x848484},
    {ResourceIDs::COTTON, 0xD8D8D8},     {ResourceIDs::CLOTH, 0xF2E2E2},
    {ResourceIDs::FARM, 0xE6E0F8},       {ResourceIDs::BUTCHER, 0xF5A9A9},
    {ResourceIDs::THREAD, 0xE6E6E6},     {ResourceIDs::IRONWARE, 0xBDBDBD},
    {ResourceIDs::PAPER, 0xD8D8D8},      {ResourceIDs::LEATHER, 0x61380B},
    {ResourceIDs::BREAD, 0xB18904},      {ResourceIDs::FLOUR, 0xF2F2F2},
    {ResourceIDs::COPPER_ORE, 0xB43104}, {ResourceIDs::QUARTZ, 0xF3E2A9},
    {ResourceIDs::COPPER, 0xDF3A01},     {ResourceIDs::STEEL, 0xBDBDBD},
    {ResourceIDs::SHOES, 0x610B0B},      {ResourceIDs::GLASS, 0xA9D0F5},
    {ResourceIDs::WIRE, 0xFE642E},       {ResourceIDs::PIPES, 0xDBA901},
    {ResourceIDs::PACKAGING, 0xF3E2A9},  {ResourceIDs::WINDOWS, 0xCEF6F5},
    {ResourceIDs::SHEET, 0xD8D8D8},      {ResourceIDs::SILICON, 0x0174DF},
    {ResourceIDs::GROCERY, 0x04B404},    {ResourceIDs::PETROLEUM, 0x5C5C5C},
    {ResourceIDs::LAMPS, 0xF2F5A9},      {ResourceIDs::CHEMISTRY, 0xFF8FBE},
    {ResourceIDs::CLOTHES, 0x0040FF},    {ResourceIDs::STAINLESS_STEEL, 0xBDBDBD},
    {ResourceIDs::BAUXITE, 0xDF7401},    {ResourceIDs::MACHINES, 0x393B0B},
    {ResourceIDs::PLASTIC, 0xF7819F},    {ResourceIDs::ALUMINIUM, 0xD8D8D8},
    {ResourceIDs::CERAMICS, 0xF5F6CE},   {ResourceIDs::GIRDER, 0xBDBDBD},
    {ResourceIDs::GASOLINE, 0x9C2801},   {ResourceIDs::CARS, 0x086A87},
    {ResourceIDs::HOUSEWARE, 0x04B486},  {ResourceIDs::ELECTRONICS, 0x045FB4},
    {ResourceIDs::TOYS, 0x4B8A08},       {ResourceIDs::SPORTSWARE, 0x58D3F7},
    {ResourceIDs::SANITARY, 0xCEF6D8},   {ResourceIDs::PHARMA, 0xF6CEE3},
};

} // namespace

Waggon3D::Waggon3D(int type) : mType(type) {
    const bool isTimber = type == ResourceIDs::WOOD || type == ResourceIDs::BOARDS;
    const int kind = isTimber ? TrainModel::LONG_WAGGON : TrainModel::OPEN_WAGGON;
    mWaggonMesh = addPart(kind);
    mLoadMesh = addPart(kind + 1);
    if (const Ref<TextureMaterial>& material = mLoadMesh->material())
        material->ambientColor = material->tint = WAGGON_COLOR.contains(type) ? WAGGON_COLOR.at(type) : 0;
}

void Waggon3D::dispose() {
    mWaggonMesh->dispose();
    mLoadMesh->dispose();
    Object3D::dispose();
}

void Waggon3D::showLoad(bool show) {
    mLoadMesh->setVisible(show);
}

Ref<Mesh3D> Waggon3D::addPart(int slot) {
    const auto mesh = make<Mesh3D>(TrainModel::getGeometry(slot)->clone(), TrainModel::getTextureMaterial(slot));
    mesh->setScale(VEHICLE_SCALE);
    addChild(mesh);
    return mesh;
}
