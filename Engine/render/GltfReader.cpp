/*
 * Turns a glTF file, text or binary, into a `Model3D`. `readGltf` lets tinygltf parse it through
 * the engine's file system, then hands the result to a `Converter`, which makes bones from the
 * scene's node tree, then their rest matrices, the meshes and the animations. Meshes and
 * animations find their bones through `m_boneOfNode`, so the tree must be walked first. A fault
 * found at any depth is thrown, and `readGltf` turns it into null and a message.
 */
#include "Engine/render/GltfReader.h"

#include "Engine/io/FileSystem.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kAskedBy = "the model loader";

// Indices are stored as `uint16_t`, whose highest value is 65535, so they can tell 65536 vertices
// apart.
constexpr size_t kMostVertices = 65536;

void require(bool condition, const char* fault)
{
    if (!condition)
        throw std::runtime_error(fault);
}

// A negative index, which tinygltf uses for "not given", is refused here too, before the cast
// could turn it into a huge number.
template <class T>
const T& itemOf(const std::vector<T>& list, int index)
{
    require(index >= 0 && static_cast<size_t>(index) < list.size(), "an index is out of range");
    return list[index];
}

// Fewer than three numbers count as not given and yield the fallback. A missing fourth becomes 0:
// {1, 2, 3} gives (1, 2, 3, 0).
Vec4 toVec4(const std::vector<double>& numbers, Vec4 fallback)
{
    if (numbers.size() < 3)
        return fallback;
    const auto at = [&](size_t i) { return i < numbers.size() ? static_cast<float>(numbers[i]) : 0.0f; };
    return {at(0), at(1), at(2), at(3)};
}

template <class T>
float readAs(const unsigned char* bytes, bool normalized)
{
    T value;
    // Copied rather than cast, because the bytes need not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer is divided by the greatest value of its type: the unsigned byte 51
    // gives 51 / 255 = 0.2.
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

float readComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return readAs<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return readAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return readAs<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return readAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        // Floats hold whole numbers exactly up to 2^24. Larger indices may be rounded, but they
        // stay far above the vertex limit and are still refused.
        return readAs<uint32_t>(bytes, false);
    default:
        return readAs<float>(bytes, false);
    }
}

/// The elements of an accessor, as floats.
struct Stream {
    // Starts at 1 so that `size` can divide even for the empty stream that `jointsOf` makes.
    size_t components = 1;
    std::vector<float> values;

    size_t size() const { return values.size() / components; }
    // A component that the stream lacks reads as 0, while an element past the end throws from
    // `values.at`. With 3 components, element 2, component 1 is value 2 * 3 + 1 = 7.
    float at(size_t element, size_t component) const
    {
        return component < components ? values.at(element * components + component) : 0;
    }
    Vec4 vector(size_t element) const { return {at(element, 0), at(element, 1), at(element, 2), at(element, 3)}; }
};

// A node is placed either by a matrix of 16 numbers or by separate parts, each of which keeps the
// pose's default when absent. The matrix is split into the same parts, because animation channels
// replace them one by one.
Model3D::Pose restPoseOf(const tinygltf::Node& node)
{
    Model3D::Pose pose;
    if (node.matrix.size() != 16) {
        return {toVec4(node.translation, pose.translation), toVec4(node.rotation, pose.rotation),
                toVec4(node.scale, pose.scale)};
    }

    glm::vec3 scale;
    glm::quat turn;
    glm::vec3 offset;
    glm::vec3 skew;
    glm::vec4 perspective;
    // Skew and perspective are dropped. A matrix that cannot be split, such as one that scales an
    // axis to 0, leaves the default pose. The quaternion is stored with w last, as in the file's
    // own rotations.
    if (glm::decompose(glm::mat4(glm::make_mat4(node.matrix.data())), scale, turn, offset, skew, perspective))
        pose = {{offset.x, offset.y, offset.z}, {turn.x, turn.y, turn.z, turn.w}, {scale.x, scale.y, scale.z}};
    return pose;
}

/// Turns a parsed file into a model; throws at the first fault.
class Converter {
public:
    // -1 marks a node without a bone.
    explicit Converter(const tinygltf::Model& source) : m_source(source), m_boneOfNode(source.nodes.size(), -1) {}

    Ref<Model3D> convert()
    {
        // A file that names no default scene has -1 there, so its first scene is taken; one
        // without scenes is refused.
        for (const int root : itemOf(m_source.scenes, std::max(m_source.defaultScene, 0)).nodes)
            addBones(root, -1);
        // Needs the complete list of bones, and must come before the meshes, whose bounds are
        // measured with these matrices.
        m_model->pose(nullptr, 0, m_restPose);

        // Nodes that the chosen scene does not reach have no bone, so their meshes are left out.
        for (size_t node = 0; node < m_source.nodes.size(); ++node) {
            if (m_boneOfNode[node] >= 0 && m_source.nodes[node].mesh >= 0)
                addMeshes(static_cast<int>(node));
        }
        for (const tinygltf::Animation& animation : m_source.animations)
            addAnimation(animation);
        m_model->bounds = m_bounds.value_or(Rect());
        return m_model;
    }

private:
    // Unpacks an accessor into floats without gaps, whatever its component type and stride. The
    // result has at least one element.
    Stream read(int accessorIndex) const
    {
        const tinygltf::Accessor& accessor = itemOf(m_source.accessors, accessorIndex);
        const tinygltf::BufferView& view = itemOf(m_source.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& bytes = itemOf(m_source.buffers, view.buffer).data;
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // tinygltf answers -1 for types and strides it does not know. Refusing a count of 0 keeps
        // `count - 1` below from wrapping and lets `addAnimation` call `back()`.
        require(components > 0 && width > 0 && stride > 0 && accessor.count > 0, "an accessor is malformed");

        const size_t start = view.byteOffset + accessor.byteOffset;
        // Each number is compared alone first, so that huge ones cannot wrap the sum below. The
        // last element needs only its own bytes, not a full stride: 3 positions of 12 bytes at
        // stride 32 end at 2 * 32 + 12 = 76.
        require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= bytes.size() &&
                    start + (accessor.count - 1) * stride + static_cast<size_t>(components * width) <= bytes.size(),
                "an accessor runs past its buffer");

        Stream stream{static_cast<size_t>(components), {}};
        for (size_t element = 0; element < accessor.count; ++element) {
            for (size_t component = 0; component < stream.components; ++component)
                stream.values.push_back(readComponent(&bytes[start + element * stride + component * width], accessor));
        }
        return stream;
    }

    size_t boneOf(int node) const
    {
        require(itemOf(m_boneOfNode, node) >= 0, "a node is outside the scene");
        return m_boneOfNode[node];
    }

    // Walks depth first and adds a bone before its children, so a parent's index is lower than
    // theirs; a root has parent -1.
    void addBones(int nodeIndex, int parent)
    {
        const tinygltf::Node& node = itemOf(m_source.nodes, nodeIndex);
        // A node met twice has two parents or lies on a cycle, which would recurse without end.
        require(m_boneOfNode[nodeIndex] < 0, "the nodes are no tree");
        // The number is the list's size before the bone is added, so it must be taken ahead of
        // `push_back`.
        const int bone = m_boneOfNode[nodeIndex] = static_cast<int>(m_model->bones.size());
        m_model->bones.push_back({parent, restPoseOf(node)});
        for (const int child : node.children)
            addBones(child, bone);
    }

    // A mesh without a skin gets one joint, the bone of its own node, so rigid and skinned meshes
    // share one form.
    std::vector<Mesh::Joint> jointsOf(int nodeIndex) const
    {
        const tinygltf::Node& node = m_source.nodes[nodeIndex];
        if (node.skin < 0)
            return {{boneOf(nodeIndex), {}}};

        const tinygltf::Skin& skin = itemOf(m_source.skins, node.skin);
        require(!skin.joints.empty() && skin.joints.size() <= Mesh::kMaxJoints, "a skin has too many joints, or none");
        // Without matrices the stream is empty, its size is 0, and the joints keep their default
        // inverse bind. The same holds for joints beyond the last matrix given.
        const Stream inverseBinds = skin.inverseBindMatrices >= 0 ? read(skin.inverseBindMatrices) : Stream();
        std::vector<Mesh::Joint> joints(skin.joints.size());
        for (size_t joint = 0; joint < joints.size(); ++joint) {
            joints[joint].bone = boneOf(skin.joints[joint]);
            for (size_t i = 0; i < std::size(Mat4().m) && joint < inverseBinds.size(); ++i)
                joints[joint].inverseBind.m[i] = inverseBinds.at(joint, i);
        }
        return joints;
    }

    // Makes one `Mesh` for each triangle-list primitive; strips, fans, lines and points are
    // skipped.
    void addMeshes(int node)
    {
        for (const tinygltf::Primitive& primitive : itemOf(m_source.meshes, m_source.nodes[node].mesh).primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
                continue;
            Mesh& mesh = *m_model->meshes.emplace_back(std::make_unique<Mesh>());
            // Comes before `fillVertices`, which checks joint numbers against this list and places
            // the bounds by its first entry.
            mesh.joints = jointsOf(node);
            const size_t vertexCount = fillVertices(mesh, primitive);
            fillIndices(mesh, primitive, vertexCount);
            if (primitive.material >= 0)
                paint(mesh, itemOf(m_source.materials, primitive.material).pbrMetallicRoughness);
        }
    }

    // Interleaves the known attributes, vertex by vertex, and widens the model's bounds. With
    // positions, normals and texture coordinates a vertex takes 3 + 3 + 2 = 8 floats.
    size_t fillVertices(Mesh& mesh, const tinygltf::Primitive& primitive)
    {
        // The order matters: positions must come first and joint numbers last, because the code
        // below finds them by `front()` and `back()`.
        static const std::pair<const char*, Mesh::AttributeInfo> kKnown[] = {
            {"POSITION", {Attribute::Position, 3}},   {"NORMAL", {Attribute::Normal, 3}},
            {"TEXCOORD_0", {Attribute::TexCoord, 2}}, {"WEIGHTS_0", {Attribute::BlendWeight, 4}},
            {"JOINTS_0", {Attribute::BlendIndex, 4}},
        };
        require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        std::vector<Stream> streams;
        for (const auto& [name, info] : kKnown) {
            if (const auto accessor = primitive.attributes.find(name); accessor != primitive.attributes.end()) {
                mesh.attributes.push_back(info);
                streams.push_back(read(accessor->second));
            }
        }
        // Joint numbers index the mesh's joints, so each must be below their count; with 20
        // joints, 19 is the highest allowed.
        if (mesh.attributes.back().kind == Attribute::BlendIndex) {
            for (const float joint : streams.back().values)
                require(joint >= 0 && joint < static_cast<float>(mesh.joints.size()), "a vertex names no joint");
        }

        const Stream& positions = streams.front();
        require(positions.size() <= kMostVertices, "a mesh has too many vertices");
        // Bounds are taken in the rest pose, and a skinned mesh is placed by its first joint
        // alone.
        const Mat4 toModel = m_restPose[mesh.joints.front().bone] * mesh.joints.front().inverseBind;
        std::vector<float> interleaved;
        for (size_t vertex = 0; vertex < positions.size(); ++vertex) {
            // The count of positions rules. A longer attribute is cut off, a shorter one throws
            // from `Stream::at`, and missing components are filled with 0.
            for (size_t i = 0; i < streams.size(); ++i) {
                for (int component = 0; component < mesh.attributes[i].components; ++component)
                    interleaved.push_back(streams[i].at(vertex, component));
            }
            const Vec4 position = positions.vector(vertex);
            const Vec3 placed = toModel.transformPoint3D({position.x, position.y, position.z});
            const Rect point(placed.x, placed.y, 0, 0);
            // The first point starts the rectangle, so the origin is not drawn into the bounds by
            // itself. Depth is ignored.
            m_bounds = m_bounds ? m_bounds->united(point) : point;
        }
        mesh.vertices.assign(interleaved);
        return positions.size();
    }

    void fillIndices(Mesh& mesh, const tinygltf::Primitive& primitive, size_t vertexCount) const
    {
        std::vector<uint16_t> indices;
        // Without indices the vertices are drawn in stored order, so the list becomes 0, 1, 2 and
        // so on.
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
        } else {
            for (const float index : read(primitive.indices).values) {
                // `vertexCount` is at most 65536 here, so an index that passes fits into
                // `uint16_t`.
                require(index >= 0 && index < static_cast<float>(vertexCount), "an index names no vertex");
                indices.push_back(static_cast<uint16_t>(index));
            }
        }
        mesh.indices.assign(indices);
        mesh.indexCount = static_cast<int>(indices.size());
    }

    void paint(Mesh& mesh, const tinygltf::PbrMetallicRoughness& material)
    {
        mesh.color = toVec4(material.baseColorFactor, mesh.color);
        if (material.baseColorTexture.index < 0)
            return;

        // Textures are shared by picture, not by material, so two materials that use one image
        // decode it once.
        const int imageIndex = itemOf(m_source.textures, material.baseColorTexture.index).source;
        Ref<Texture>& texture = m_textures[imageIndex];
        if (!texture) {
            // These are still the encoded bytes of the picture, as the loader set in `configure`
            // left them.
            const std::vector<unsigned char>& bytes = itemOf(m_source.images, imageIndex).image;
            Image image = Image::decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            require(!image.empty(), "a picture cannot be read");
            texture = Texture::fromImage(std::move(image));
            // Texture coordinates outside 0 to 1 tile the picture; the file's own sampler settings
            // are not read.
            texture->setWrap(Texture::Wrap::Repeat);
        }
        mesh.texture = texture;
    }

    void addAnimation(const tinygltf::Animation& source)
    {
        static const std::map<std::string, Vec4 Model3D::Pose::*> kProperties = {
            {"translation", &Model3D::Pose::translation},
            {"rotation", &Model3D::Pose::rotation},
            {"scale", &Model3D::Pose::scale},
        };
        Model3D::Animation& animation = m_model->animations.emplace_back();
        animation.name = source.name;
        for (const tinygltf::AnimationChannel& sourceChannel : source.channels) {
            // Channels that drive anything but these three properties, such as morph weights, are
            // skipped.
            const auto property = kProperties.find(sourceChannel.target_path);
            if (property == kProperties.end())
                continue;

            const tinygltf::AnimationSampler& sampler = itemOf(source.samplers, sourceChannel.sampler);
            Model3D::Channel& channel = animation.channels.emplace_back();
            // A channel aimed at a node outside the scene fails the whole model.
            channel.bone = boneOf(sourceChannel.target_node);
            channel.property = property->second;
            channel.stepped = sampler.interpolation == "STEP";
            channel.times = read(sampler.input).values;

            // A spline keeps each value between two tangents; it is played through the values alone.
            const bool spline = sampler.interpolation == "CUBICSPLINE";
            const Stream values = read(sampler.output);
            // A spline stores three elements for each key, the value in the middle: key 2 is read
            // from element 2 * 3 + 1 = 7. Too few values throw.
            for (size_t key = 0; key < channel.times.size(); ++key)
                channel.values.push_back(values.vector(spline ? key * 3 + 1 : key));
            // Key times rise, so the last is the channel's end; the animation lasts as long as its
            // longest channel.
            animation.duration = std::max(animation.duration, channel.times.back());
        }
    }

    // Held by reference, so the parsed file must outlive the converter.
    const tinygltf::Model& m_source;
    Ref<Model3D> m_model = makeRef<Model3D>();
    std::vector<int> m_boneOfNode;
    std::vector<Mat4> m_restPose;
    std::map<int, Ref<Texture>> m_textures;
    std::optional<Rect> m_bounds;
};

/// Makes the parser read through the engine's files and leave pictures encoded.
void configure(tinygltf::TinyGLTF& parser)
{
    tinygltf::FsCallbacks files{};
    files.FileExists = [](const std::string& path, void*) { return FileSystem::instance().exists(path, kAskedBy); };
    files.ExpandFilePath = [](const std::string& path, void*) { return path; };
    files.ReadWholeFile = [](std::vector<unsigned char>* out, std::string*, const std::string& path, void*) {
        const auto bytes = FileSystem::instance().read(path, kAskedBy);
        if (bytes)
            out->assign(bytes->begin(), bytes->end());
        return bytes.has_value();
    };
    parser.SetFsCallbacks(files);
    parser.SetImageLoader(
        [](tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
           void*) {
            // Only copies the bytes. `paint` decodes them when a mesh first uses the picture, so
            // unused pictures cost no decoding.
            image->image.assign(bytes, bytes + size);
            return true;
        },
        nullptr);
}

} // namespace

Ref<Model3D> readGltf(const std::string& file, std::string& error)
{
    // A file that cannot be read becomes empty text, which the parser then refuses.
    const std::string bytes = FileSystem::instance().read(file, kAskedBy).value_or("");
    // Its buffers and pictures are named by the model file.
    const FileSystem::NamedBy namedBy(file);
    const auto size = static_cast<unsigned>(bytes.size());
    // "models/cat/cat.glb" gives "models/cat/". Without a slash `rfind` answers `npos`, adding 1
    // wraps to 0, and the folder is empty.
    const std::string folder = file.substr(0, file.rfind('/') + 1);

    tinygltf::TinyGLTF parser;
    configure(parser);
    tinygltf::Model source;
    std::string warnings;
    try {
        // The first four bytes decide between binary and text, not the file's extension.
        const bool parsed =
            bytes.starts_with("glTF")
                ? parser.LoadBinaryFromMemory(&source, &error, &warnings,
                                              reinterpret_cast<const unsigned char*>(bytes.data()), size, folder)
                : parser.LoadASCIIFromString(&source, &error, &warnings, bytes.data(), size, folder);
        return parsed ? Converter(source).convert() : nullptr;
    } catch (const std::exception& fault) {
        error = fault.what();
        return nullptr;
    }
}

} // namespace engine
