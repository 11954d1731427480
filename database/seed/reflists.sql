-- Reference lists of the screens (reference group CHN001; conveyance codes are shared by all
-- groups under 000000) and the address geography of the edition's country.

INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TYPE', '01', 1, 'Named Insured');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TYPE', '02', 1, 'Individual');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TYPE', '03', 1, 'Group');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TYPE', '04', 1, 'Organization');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TYPE', '05', 1, 'All Types');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TITLE', '1', 1, 'Mr');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TITLE', '2', 1, 'Mrs');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TITLE', '3', 1, 'Ms');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TITLE', '4', 1, 'Miss');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT-TITLE', '5', 1, 'Dr');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-PRODUCT-TYPE-CODE', '01NONE', 1, 'None');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-PRODUCT-TYPE-CODE', '02ENGR', 1, 'Engineering');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-PRODUCT-TYPE-CODE', '03MACH', 1, 'Machinery');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'HAZARD-GRADE-CD', '1', 1, 'Low');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'HAZARD-GRADE-CD', '2', 1, 'Medium');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'HAZARD-GRADE-CD', '3', 1, 'High');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DEDUCTIBLE-TYPE-CODE', 'A', 1, 'Amount');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DEDUCTIBLE-TYPE-CODE', 'P', 1, 'Percentage of loss');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('000000', 'CONVEYANCE-CODE', 'AIR', 1, 'Air');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('000000', 'CONVEYANCE-CODE', 'SEA', 1, 'Sea');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('000000', 'CONVEYANCE-CODE', 'RAIL', 1, 'Rail');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('000000', 'CONVEYANCE-CODE', 'ROAD', 1, 'Road');

INSERT INTO tcountry (country_cd, language_id, country_name) VALUES ('CN', 1, 'China');
INSERT INTO tcountry (country_cd, language_id, country_name) VALUES ('HK', 1, 'Hong Kong');
INSERT INTO tcountry (country_cd, language_id, country_name) VALUES ('CL', 1, 'Chile');

INSERT INTO tstate (country_cd, state_cd, language_id, state_name, region_cd) VALUES ('CN', '11', 1, 'Beijing', 'N');
INSERT INTO tstate (country_cd, state_cd, language_id, state_name, region_cd) VALUES ('CN', '31', 1, 'Shanghai', 'E');
INSERT INTO tstate (country_cd, state_cd, language_id, state_name, region_cd) VALUES ('CN', '44', 1, 'Guangdong', 'S');

INSERT INTO tcity (country_cd, state_cd, city_cd, language_id, city_name) VALUES ('CN', '11', '1101', 1, 'Beijing');
INSERT INTO tcity (country_cd, state_cd, city_cd, language_id, city_name) VALUES ('CN', '31', '3101', 1, 'Shanghai');
INSERT INTO tcity (country_cd, state_cd, city_cd, language_id, city_name) VALUES ('CN', '44', '4401', 1, 'Guangzhou');
INSERT INTO tcity (country_cd, state_cd, city_cd, language_id, city_name) VALUES ('CN', '44', '4403', 1, 'Shenzhen');

INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) VALUES ('CN', '1101', '01', 1, 'Dongcheng');
INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) VALUES ('CN', '1101', '05', 1, 'Chaoyang');
INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) VALUES ('CN', '3101', '01', 1, 'Huangpu');
INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) VALUES ('CN', '3101', '15', 1, 'Pudong');
INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) VALUES ('CN', '4401', '04', 1, 'Yuexiu');
INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) VALUES ('CN', '4403', '03', 1, 'Futian');

INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '11', '1101', '01', '100010');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '11', '1101', '05', '100004');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '11', '1101', '05', '100020');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '31', '3101', '01', '200001');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '31', '3101', '15', '200120');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '44', '4401', '04', '510030');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '44', '4403', '03', '518000');

-- Tianjin has one city, one district and one postal code; Guangdong several of each.
INSERT INTO tstate (country_cd, state_cd, language_id, state_name, region_cd) VALUES ('CN', '12', 1, 'Tianjin', 'N');
INSERT INTO tcity (country_cd, state_cd, city_cd, language_id, city_name) VALUES ('CN', '12', '1201', 1, 'Tianjin');
INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) VALUES ('CN', '1201', '01', 1, 'Heping');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '12', '1201', '01', '300041');
INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) VALUES ('CN', '4401', '06', 1, 'Tianhe');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '44', '4401', '04', '510040');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '44', '4401', '06', '510620');

-- CRESTA zones by province; Guangdong lies in two.
INSERT INTO tcresta (country_cd, state_cd, cresta_zone_cd) VALUES ('CN', '11', 'CHN_11');
INSERT INTO tcresta (country_cd, state_cd, cresta_zone_cd) VALUES ('CN', '12', 'CHN_12');
INSERT INTO tcresta (country_cd, state_cd, cresta_zone_cd) VALUES ('CN', '31', 'CHN_31');
INSERT INTO tcresta (country_cd, state_cd, cresta_zone_cd) VALUES ('CN', '44', 'CHN_44A');
INSERT INTO tcresta (country_cd, state_cd, cresta_zone_cd) VALUES ('CN', '44', 'CHN_44B');

-- Industry classes with their local occupancies (L), SICs and sub-SICs (S; a sub-SIC names its SIC).
INSERT INTO tindclass (industry_class_cd, description) VALUES ('MFG', 'Manufacturing');
INSERT INTO tindclass (industry_class_cd, description) VALUES ('RET', 'Retail Trade');
INSERT INTO tindclass (industry_class_cd, description) VALUES ('TRN', 'Transportation and Warehousing');
-- An occupancy names its standard industry code (the SIC the location's SIC list starts from).
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'L', 'L101', 'Warehouse', 'TRN', '4225');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'L', 'L102', 'Truck Terminal', 'TRN', '4212');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'L', 'L201', 'Factory', 'MFG', '2211');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'L', 'L301', 'Shop', 'RET', '5311');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'L', 'L901', 'Office', NULL, '6512');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '2211', 'Cotton Weaving', 'MFG', NULL);
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '4212', 'Local Trucking', 'TRN', NULL);
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '4225', 'General Warehousing', 'TRN', NULL);
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '11', 'Broadwoven Fabric Mills', 'MFG', '2211');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '41', 'Trucking with Storage', 'TRN', '4212');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '42', 'Trucking without Storage', 'TRN', '4212');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '51', 'Bonded Warehousing', 'TRN', '4225');
-- The location screen's property (PRO) and package (CBU) products: services and retail occupancies
-- with their SICs and sub-SICs.
INSERT INTO tindclass (industry_class_cd, description) VALUES ('SRV', 'Business Services');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'L', 'L401', 'Data Centre', 'SRV', '7374');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'L', 'L302', 'Supermarket', 'RET', '5411');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '5311', 'Department Stores', 'RET', NULL);
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '5411', 'Grocery Stores', 'RET', NULL);
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '6512', 'Nonresidential Building Operators', NULL, NULL);
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '7374', 'Data Processing Services', 'SRV', NULL);
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '31', 'Department Stores with Food Halls', 'RET', '5311');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '32', 'Discount Department Stores', 'RET', '5311');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '61', 'Office Buildings', NULL, '6512');
INSERT INTO tpropcode (ref_group_cd, prop_kind, prop_cd, prop_desc, industry_class_cd, sic_cd) VALUES ('CHN001', 'S', '74', 'Hosting and Data Centres', 'SRV', '7374');

-- Major lines of business: a property or engineering location must name its industry class.
INSERT INTO tmajorline (major_line_cd, major_line_desc, icc_mandatory_fg) VALUES ('01', 'Property', 'Y');
INSERT INTO tmajorline (major_line_cd, major_line_desc, icc_mandatory_fg) VALUES ('02', 'Liability', 'N');
INSERT INTO tmajorline (major_line_cd, major_line_desc, icc_mandatory_fg) VALUES ('05', 'Marine', 'N');
INSERT INTO tmajorline (major_line_cd, major_line_desc, icc_mandatory_fg) VALUES ('08', 'Engineering', 'Y');
INSERT INTO tmajorline (major_line_cd, major_line_desc, icc_mandatory_fg) VALUES ('09', 'Commercial Package', 'N');

-- Instalment options: one set of rows under both spellings of the list's name.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', 'A', 1, 'Annual');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', 'S', 1, 'Semi-Annual');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', 'Q', 1, 'Quarterly');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', 'M', 1, 'Monthly');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', 'V', 1, 'Variable');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', 'P', 1, 'Payment at Expiry');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', 'A', 1, 'Annual');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', 'S', 1, 'Semi-Annual');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', 'Q', 1, 'Quarterly');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', 'M', 1, 'Monthly');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', 'V', 1, 'Variable');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', 'P', 1, 'Payment at Expiry');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', 'H', 1, 'Half-Yearly');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', 'T', 1, 'Three Instalments');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', '5', 1, 'Five Instalments');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALMENT-OPTIONS-CODE', '6', 1, 'Six Instalments');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', 'H', 1, 'Half-Yearly');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', 'T', 1, 'Three Instalments');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', '5', 1, 'Five Instalments');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INSTALLMENT-OPTIONS-CODE', '6', 1, 'Six Instalments');

-- Catastrophe zoning of a location: the CRESTA zone, and the wind, flood and susceptibility lists.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-CRESTA-ZONE-CODE', '11', 1, 'Beijing');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-CRESTA-ZONE-CODE', '12', 1, 'Tianjin');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-CRESTA-ZONE-CODE', '31', 1, 'Shanghai');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-CRESTA-ZONE-CODE', '32', 1, 'Jiangsu');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-CRESTA-ZONE-CODE', '44', 1, 'Guangdong');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-CRESTA-ZONE-CODE', '4403', 1, 'Shenzhen City');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-CRESTA-ZONE-CODE', '9', 1, 'Offshore Islands');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'WIND ZONE', '1', 1, 'Low');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'WIND ZONE', '2', 1, 'Moderate');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'WIND ZONE', '3', 1, 'High');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'WIND ZONE', '4', 1, 'Very High');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FLOOD-ZONE', 'A', 1, 'High Risk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FLOOD-ZONE', 'B', 1, 'Moderate Risk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FLOOD-ZONE', 'C', 1, 'Minimal Risk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FLOOD SUB-ZONE', 'A1', 1, 'River Flood');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FLOOD SUB-ZONE', 'A2', 1, 'Coastal Flood');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FLOOD SUB-ZONE', 'B1', 1, 'Flash Flood');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'EQ-SUSCEPTIBILITY', 'L', 1, 'Low');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'EQ-SUSCEPTIBILITY', 'M', 1, 'Medium');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'EQ-SUSCEPTIBILITY', 'H', 1, 'High');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FD-SUSCEPTIBILITY', 'L', 1, 'Low');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FD-SUSCEPTIBILITY', 'M', 1, 'Medium');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FD-SUSCEPTIBILITY', 'H', 1, 'High');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'WZ-SUSCEPTIBILITY', 'L', 1, 'Low');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'WZ-SUSCEPTIBILITY', 'M', 1, 'Medium');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'WZ-SUSCEPTIBILITY', 'H', 1, 'High');

-- Remark types; "05" marks the system's own remarks, which no user adds.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COMMENT-TYPE-CODE', '01', 1, 'General');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COMMENT-TYPE-CODE', '02', 1, 'Underwriting');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COMMENT-TYPE-CODE', '03', 1, 'Renewal');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COMMENT-TYPE-CODE', '04', 1, 'Claims');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COMMENT-TYPE-CODE', '05', 1, 'System');

-- The property details screen's code lists.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'BUILDING-CONSTRUCTION-CODE', 'C159', 1, 'Reinforced concrete');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'BUILDING-CONSTRUCTION-CODE', 'C259', 1, 'Steel frame');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'BUILDING-CONSTRUCTION-CODE', 'C359', 1, 'Timber frame');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-RISK-CODE', 'L159', 1, 'Low local risk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-RISK-CODE', 'L259', 1, 'Medium local risk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-RISK-CODE', 'L359', 1, 'High local risk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RISK-QUAL-GRD-CD', 'Q159', 1, 'Grade A');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RISK-QUAL-GRD-CD', 'Q259', 1, 'Grade B');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RISK-QUAL-GRD-CD', 'Q359', 1, 'Grade C');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'NATURE-OF-BUSINESS-CODE', 'N159', 1, 'Warehousing');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'NATURE-OF-BUSINESS-CODE', 'N259', 1, 'Manufacturing');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'NATURE-OF-BUSINESS-CODE', 'N359', 1, 'Retail');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FIRE-BRIGADE-CODE', 'F159', 1, 'Within 5 km');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FIRE-BRIGADE-CODE', 'F259', 1, '5 to 15 km');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'FIRE-BRIGADE-CODE', 'F359', 1, 'Over 15 km');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PROTECTION-DETAILS-CODE', 'P159', 1, 'Fire extinguishers');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PROTECTION-DETAILS-CODE', 'P259', 1, 'Hose reels');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PROTECTION-DETAILS-CODE', 'P359', 1, 'Hydrants');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PROTECTION-DETAILS-CODE', 'P459', 1, 'Smoke detectors');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'HAZARD-GRADE-CODE', 'HI', 1, 'High hazard');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'HAZARD-GRADE-CODE', 'LO', 1, 'Low hazard');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'HAZARD-GRADE-CODE', 'MD', 1, 'Medium hazard');

-- The code lists of the fire rate screen: clauses, risk qualifiers, extended coverages, local
-- franchises and the local statistical accounts.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'BESVERSF-CODE', 'RV01', 1, 'Reinstatement value clause');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'BESVERSF-CODE', 'CA02', 1, 'Capital additions clause');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'BESVERSF-CODE', 'DP03', 1, 'Designation of property clause');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-RISK-QUALIFIER-CODE', 'Q1', 1, 'Superior risk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-RISK-QUALIFIER-CODE', 'Q2', 1, 'Standard risk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-RISK-QUALIFIER-CODE', 'Q3', 1, 'Below standard risk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'EXTENDED-COVERAGE-CODE', 'EC1', 1, 'Storm, tempest and flood');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'EXTENDED-COVERAGE-CODE', 'EC2', 1, 'Earthquake');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'EXTENDED-COVERAGE-CODE', 'EC3', 1, 'Riot, strike and malicious damage');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-FRANCHISE-CODE', 'F0', 1, 'No franchise');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-FRANCHISE-CODE', 'F1', 1, 'Franchise of 1% of the sum insured');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-FRANCHISE-CODE', 'F5', 1, 'Franchise of 5% of the sum insured');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-STAT-ACCOUNT-NUMBER', '1101', 1, 'Fire - industrial');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-STAT-ACCOUNT-NUMBER', '1102', 1, 'Fire - commercial');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-STAT-ACCOUNT-NUMBER', '1103', 1, 'Fire - residential');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'LOCAL-STAT-ACCOUNT-NUMBER', '1104', 1, 'Fire - warehouses');

-- The HRO codes of the Thai property details screen.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'OCCUPANCY', 'H101', 1, 'Dwellings and offices');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'OCCUPANCY', 'H201', 1, 'Shops and warehouses');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'OCCUPANCY', 'H301', 1, 'Light industry');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'OCCUPANCY', 'H401', 1, 'Heavy industry');
-- Premium types of a policy: the policy selection shows the type before "New Business" and "Renewal".
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PREMIUM-TYPE-CODE', 'ANN', 1, 'ANNUAL PREMIUM');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PREMIUM-TYPE-CODE', 'ANN', 2, '年度保费');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PREMIUM-TYPE-CODE', 'SP', 1, 'SHORT PERIOD');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PREMIUM-TYPE-CODE', 'FLAT', 1, 'FLAT PREMIUM');
-- Why a policy is cancelled; "06" to "10" are the insurer's own reasons.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '01', 1, 'Insured''s Request');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '02', 1, 'Non-payment of Premium');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '03', 1, 'Risk Sold or Transferred');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '04', 1, 'Replaced by Another Policy');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '05', 1, 'Issued in Error');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '06', 1, 'Misrepresentation');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '07', 1, 'Fraud');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '08', 1, 'Adverse Claims Experience');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '09', 1, 'Increase in Hazard');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CANCEL-REASON-CD', '10', 1, 'Underwriting Decision');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'MANUSCRIPT-TYPE-CODE', 'CLM000', 1, 'Manuscript');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'MANUSCRIPT-TYPE-CODE', 'CLW001', 1, 'Warranty');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COVERNOTE-REASON-CD', 'L', 1, 'Lost');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COVERNOTE-REASON-CD', 'C', 1, 'Cancelled');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COVERNOTE-REASON-CD', 'SP', 1, 'Spoiled');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COVERNOTE-REASON-CD', 'ST', 1, 'Stolen');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COVERNOTE-REASON-CD', 'U', 1, 'Used');
-- The kinds of business interruption an engineering survey records.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'BI-TYPE', 'G', 1, 'Gross Profit' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'BI-TYPE' AND code = 'G' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'BI-TYPE', 'R', 1, 'Gross Revenue' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'BI-TYPE' AND code = 'R' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'BI-TYPE', 'W', 1, 'Wages' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'BI-TYPE' AND code = 'W' AND language_id = 1);
-- The energy sections' project types (contractor's all risks) and maintenance arrangements
-- (machinery breakdown).
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROJECT-TYPE-CODE', '01', 1, 'Building Construction' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROJECT-TYPE-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROJECT-TYPE-CODE', '02', 1, 'Roads and Bridges' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROJECT-TYPE-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROJECT-TYPE-CODE', '03', 1, 'Water Works' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROJECT-TYPE-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROJECT-TYPE-CODE', '04', 1, 'Industrial Plant' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROJECT-TYPE-CODE' AND code = '04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'MAINTENANCE-CODE', '01', 1, 'Maker''s Service Contract' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'MAINTENANCE-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'MAINTENANCE-CODE', '02', 1, 'In-house Maintenance' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'MAINTENANCE-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'MAINTENANCE-CODE', '03', 1, 'Third-party Service Contract' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'MAINTENANCE-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'MAINTENANCE-CODE', '04', 1, 'No Maintenance Contract' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'MAINTENANCE-CODE' AND code = '04' AND language_id = 1);
-- The plant energy screens' lists: protections, power plant types, maintenance contracts and the
-- electronic equipment's types, areas of application, power supply, extinguishing equipment, fire
-- alarms and access control; two more building constructions.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'BUILDING-CONSTRUCTION-CODE', 'C459', 1, 'Masonry' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'BUILDING-CONSTRUCTION-CODE' AND code = 'C459' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'BUILDING-CONSTRUCTION-CODE', 'C559', 1, 'Prefabricated metal' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'BUILDING-CONSTRUCTION-CODE' AND code = 'C559' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROTECTION-CODE', 'P01', 1, 'Sprinkler System' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROTECTION-CODE' AND code = 'P01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROTECTION-CODE', 'P02', 1, 'Fire Hydrants' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROTECTION-CODE' AND code = 'P02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROTECTION-CODE', 'P03', 1, 'Foam Extinguishing System' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROTECTION-CODE' AND code = 'P03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROTECTION-CODE', 'P04', 1, 'Gas Detection' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROTECTION-CODE' AND code = 'P04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROTECTION-CODE', 'P05', 1, 'Fire Walls' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROTECTION-CODE' AND code = 'P05' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'PROTECTION-CODE', 'P06', 1, 'On-site Fire Brigade' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'PROTECTION-CODE' AND code = 'P06' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'POWERPLANT-TYPE-CODE', '01', 1, 'Coal-fired Plant' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'POWERPLANT-TYPE-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'POWERPLANT-TYPE-CODE', '02', 1, 'Gas Turbine Plant' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'POWERPLANT-TYPE-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'POWERPLANT-TYPE-CODE', '03', 1, 'Hydroelectric Plant' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'POWERPLANT-TYPE-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'POWERPLANT-TYPE-CODE', '04', 1, 'Wind Farm' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'POWERPLANT-TYPE-CODE' AND code = '04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'POWERPLANT-TYPE-CODE', '05', 1, 'Solar Farm' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'POWERPLANT-TYPE-CODE' AND code = '05' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'MAINTENANCE-CONTRACT-CODE', '01', 1, 'Maker''s Full Service' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'MAINTENANCE-CONTRACT-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'MAINTENANCE-CONTRACT-CODE', '02', 1, 'Inspection Only' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'MAINTENANCE-CONTRACT-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'MAINTENANCE-CONTRACT-CODE', '03', 1, 'Spare Parts Supply' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'MAINTENANCE-CONTRACT-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'MAINTENANCE-CONTRACT-CODE', '04', 1, 'Third-party Service' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'MAINTENANCE-CONTRACT-CODE' AND code = '04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EQUIPMENT-TYPE-CODE', '01', 1, 'Computer Installations' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EQUIPMENT-TYPE-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EQUIPMENT-TYPE-CODE', '02', 1, 'Telecommunication Equipment' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EQUIPMENT-TYPE-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EQUIPMENT-TYPE-CODE', '03', 1, 'Medical Equipment' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EQUIPMENT-TYPE-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EQUIPMENT-TYPE-CODE', '04', 1, 'Process Control Systems' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EQUIPMENT-TYPE-CODE' AND code = '04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'AREAS-OF-APP-CODE', '01', 1, 'Office' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'AREAS-OF-APP-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'AREAS-OF-APP-CODE', '02', 1, 'Hospital' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'AREAS-OF-APP-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'AREAS-OF-APP-CODE', '03', 1, 'Industrial Plant' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'AREAS-OF-APP-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'AREAS-OF-APP-CODE', '04', 1, 'Data Centre' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'AREAS-OF-APP-CODE' AND code = '04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'POWER-SUPPLY-CODE', '01', 1, 'Uninterruptible Power Supply' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'POWER-SUPPLY-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'POWER-SUPPLY-CODE', '02', 1, 'Stand-by Generator' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'POWER-SUPPLY-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'POWER-SUPPLY-CODE', '03', 1, 'Voltage Stabiliser' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'POWER-SUPPLY-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'POWER-SUPPLY-CODE', '04', 1, 'Surge Protection' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'POWER-SUPPLY-CODE' AND code = '04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EXTINGUISH-EQUIPMENT-CODE', '01', 1, 'Gas Extinguishing System' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EXTINGUISH-EQUIPMENT-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EXTINGUISH-EQUIPMENT-CODE', '02', 1, 'Hand Extinguishers' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EXTINGUISH-EQUIPMENT-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EXTINGUISH-EQUIPMENT-CODE', '03', 1, 'Sprinklers' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EXTINGUISH-EQUIPMENT-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'EXTINGUISH-EQUIPMENT-CODE', '04', 1, 'Water Mist System' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'EXTINGUISH-EQUIPMENT-CODE' AND code = '04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'FIRE-ALARM-INSTALL-CODE', '01', 1, 'Smoke Detectors' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'FIRE-ALARM-INSTALL-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'FIRE-ALARM-INSTALL-CODE', '02', 1, 'Heat Detectors' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'FIRE-ALARM-INSTALL-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'FIRE-ALARM-INSTALL-CODE', '03', 1, 'Aspirating Early Warning' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'FIRE-ALARM-INSTALL-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'FIRE-ALARM-INSTALL-CODE', '04', 1, 'Manual Call Points' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'FIRE-ALARM-INSTALL-CODE' AND code = '04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'RESTRICTACCESS-CONTROL-CODE', '01', 1, 'Card Access' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'RESTRICTACCESS-CONTROL-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'RESTRICTACCESS-CONTROL-CODE', '02', 1, 'Guarded Entrance' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'RESTRICTACCESS-CONTROL-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'RESTRICTACCESS-CONTROL-CODE', '03', 1, 'Video Surveillance' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'RESTRICTACCESS-CONTROL-CODE' AND code = '03' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'RESTRICTACCESS-CONTROL-CODE', '04', 1, 'Locked Equipment Room' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'RESTRICTACCESS-CONTROL-CODE' AND code = '04' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'CLAIM-STATUS-CODE', 'O', 1, 'Open' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'CLAIM-STATUS-CODE' AND code = 'O' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'CLAIM-STATUS-CODE', 'C', 1, 'Closed' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'CLAIM-STATUS-CODE' AND code = 'C' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'CLAIM-STATUS-CODE', 'R', 1, 'Reopened' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'CLAIM-STATUS-CODE' AND code = 'R' AND language_id = 1);
