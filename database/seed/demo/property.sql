-- A new-business WIP of the property product for the property details screen: Great Wall
-- Logistics' warehouse in Tianjin (block 59, interconnected), whose Material Damage section has
-- its line-of-business record, its China record and three further details; location 2 has no
-- property details yet and takes the location's and the block's defaults.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000029', '1', 'CHN001', NULL, 0, '000000', 0, '0601', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-11-01T00:00:00.000', '2027-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2027-11-01T00:00:00.000', '2026-11-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000029', '1', 0, 0, '000000', 'NS', '0601');


INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd, block_no)
VALUES ('W900000029', '1', 1, 1, 0, '000000', 0, 'Binhai Warehouse 59', '59 Haibin Road', 'Tianjin', 'China', 'CN',
        'NS', '001', 'CHN001', 'N', '4259', 59);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd, block_no)
VALUES ('W900000029', '1', 2, 1, 0, '000000', 0, 'Binhai Cold Store 59', '61 Haibin Road', 'Tianjin', 'China', 'CN',
        'NS', '001', 'CHN001', 'Y', '4259', 59);

INSERT INTO tblockno (ref_group_cd, block_no, block_desc, hro_desc, hro_cd, interconn_fg)
VALUES ('CHN001', 59, 'Binhai logistics park', 'Warehousing', 'H59', 'Y');

INSERT INTO tsiccode (ref_group_cd, sic_cd, sic_dtl_cd, sic_desc, hazard_grade_cd, icc_cd, icc_desc)
VALUES ('CHN001', '4259', '01', 'General warehousing', 'MD', 'I4259', 'Warehousing and storage');
INSERT INTO tsiccode (ref_group_cd, sic_cd, sic_dtl_cd, sic_desc, hazard_grade_cd, icc_cd, icc_desc)
VALUES ('CHN001', '4259', '02', 'Cold storage', 'LO', 'I4259', 'Warehousing and storage');
INSERT INTO tsiccode (ref_group_cd, sic_cd, sic_dtl_cd, sic_desc, hazard_grade_cd, icc_cd, icc_desc)
VALUES ('CHN001', '4259', '03', 'Storage of flammable goods', 'HI', 'I4259', 'Warehousing and storage');

INSERT INTO tpprptyw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, ref_group_cd, loc_desc, interconn_fg,
                      hazard_grade_cd, hro_rate, key_loc_fg, sic_cd, icc_cd, sic_dtl_cd, mti_fg, replacement_cost_fg,
                      no_of_stories, bi_split_fg, pd_bi_fg)
VALUES ('W900000029', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 0, 0, 'CHN001', 'Binhai Warehouse 59, main hall',
        'Y', 'HI', 0, 'N', '4259', 'I4259', '01', 'Y', 'N', 3, 'N', 'N');

INSERT INTO tpprptyw_chn (wip_no, wip_iter_no, loc_no, section_cd, product_cd, pd_bi_cd, overall_risk_pct, sprinkler_fg,
                          sprinkler_pct, total_sum_insured, mas_pct, mas_amt, mfl_pct, mfl_amt, pml_pct, pml_amt,
                          related_policy_no, related_location_no, annual_rate_pct, max_922, risk_desc, plant_year,
                          earthquake_limit, storm_limit, local_authority_ind, munich_hazard_eq)
VALUES ('W900000029', '1', 1, 1, '0601', '', 2, 1, 80, 25000000, 100, 25000000, 60, 15000000, 40, 10000000, '', 0,
        0.125, 0, 'Steel-framed warehouse with racking', 1998, 0, 0, 'Y', '');

INSERT INTO tpprptyw_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no, item_cd)
VALUES ('W900000029', '1', 1, 1, 'BUILDING-CONSTRUCTION-CODE', 1, 'C259');
INSERT INTO tpprptyw_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no, item_cd)
VALUES ('W900000029', '1', 1, 1, 'FIRE-BRIGADE-CODE', 1, 'F159');
INSERT INTO tpprptyw_adtnl (wip_no, wip_iter_no, loc_no, section_cd, list_nm, seq_no, item_cd)
VALUES ('W900000029', '1', 1, 1, 'PROTECTION-DETAILS-CODE', 1, 'P359');

-- A new-business WIP of the property product whose worksheet is stored and whose Material Damage
-- section has no property details yet: Great Wall Logistics' depot in Tianjin (block 59, its
-- local occupancy OC01), for the property details save.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000030', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000030', '1', 0, 0, '000000', 'NS', 'PRP01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000030', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000030', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin depot', 2000000, 8000000, 15000, NULL),
       ('W900000030', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL, NULL, NULL),
       ('W900000030', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL, NULL, NULL),
       ('W900000030', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 2000000, NULL, 15000, NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd, block_no, local_occ_cd)
VALUES ('W900000030', '1', 1, 1, 0, '000000', 0, 'Tianjin depot', '88 Haibin Road', 'Tianjin', 'China', 'CN',
        'NS', '001', 'CHN001', 'N', '4259', 59, 'OC01');

-- A new-business WIP of the property product whose stored worksheet's Material Damage section
-- splits its exposure between property damage and business interruption: Great Wall Logistics'
-- bonded store in Tianjin (block 59, local occupancy OC01). Its property row allows the split and
-- holds one (PD TSI 6,000,000; BI TSI 2,000,000); its construction and grades are still to be
-- chosen.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000049', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000049', '1', 0, 0, '000000', 'NS', 'PRP01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000049', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000049', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin bonded store', 8000000, 8000000, 24000, NULL),
       ('W900000049', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL, NULL, NULL),
       ('W900000049', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL, NULL, NULL),
       ('W900000049', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 8000000, NULL, 24000, NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd, block_no, local_occ_cd)
VALUES ('W900000049', '1', 1, 1, 0, '000000', 0, 'Tianjin bonded store', '90 Haibin Road', 'Tianjin', 'China', 'CN',
        'NS', '001', 'CHN001', 'N', '4259', 59, 'OC01');
INSERT INTO tpprptyw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, ref_group_cd, loc_desc, interconn_fg,
                      hazard_grade_cd, key_loc_fg, sic_cd, icc_cd, sic_dtl_cd, mti_fg, replacement_cost_fg,
                      bi_split_fg, pd_bi_fg, pd_tsi_amt, pd_stop_loss_amt, pd_mas_pct, pd_pml_pct, pd_mfl_pct,
                      bi_tsi_amt, bi_stop_loss_amt, bi_mas_pct, bi_pml_pct, bi_mfl_pct)
VALUES ('W900000049', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 0, 0, 'CHN001', 'Tianjin bonded store',
        'Y', 'HI', 'N', '4259', 'I4259', '03', 'N', 'N', 'Y', 'Y', 6000000, 100000, 50, 20, 30,
        2000000, 0, 25, 10, 0);
