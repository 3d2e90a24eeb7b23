// How a navigation mesh is built from a map's geometry: the agent it is made for and the voxel
// grid Recast works on. Every field takes part in the cache key, so changing one rebuilds.
#pragma once

namespace zr {

struct NavMeshSettings {
    // The agent the walkable area is shrunk for (metres; slope in degrees from horizontal).
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;

    // Voxel size across (cellSize) and up (cellHeight), metres. Half the agent radius across keeps
    // the walls where they are meant to be; larger cells build faster and lose narrow passages.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;

    // Areas smaller than regionMinSize² cells are dropped (stray ledges on props); regions smaller
    // than regionMergeSize² cells are merged into their neighbours.
    float regionMinSize = 8.0f;
    float regionMergeSize = 20.0f;
    // Longest border edge (metres) and how far the simplified border may stray from the voxels
    // (cells). Simplification cuts corners, so keep the error small near cover.
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 0.5f;
    // Height detail: sample spacing (cells) and the largest height error kept (cells).
    float detailSampleDistance = 6.0f;
    float detailSampleMaxError = 1.0f;
    int maxVertsPerPoly = 6;  // 3 to 6
};

}  // namespace zr
