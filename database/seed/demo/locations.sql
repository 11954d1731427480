-- A new-business WIP of the property product whose locations the China location screen keeps:
-- Great Wall Logistics' data centre in Shanghai (its key location, surveyed) and its shop in Hong
-- Kong, since removed from the policy (status E). The client's mailing address is its main address
-- in Beijing (clients.sql).
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000018', '1', 'CHN001', NULL, 0, '000000', 0, '0601', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-11-01T00:00:00.000', '2027-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2027-11-01T00:00:00.000', '2026-11-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000018', '1', 0, 0, '000000', 'NS', '0601');

INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_no, certificate_no, renewal_cert_no,
                      endorsement_no, loc_nm, addr_line_1, addr_line_2, addr_line_3, city_nm, district_nm,
                      province_nm, country_nm, postal_cd, country_cd, location_fg, app_mode_cd, policy_iss_off_cd,
                      ref_group_cd, userid_cd, local_occ_cd, key_loc_fg, floor_no, room_no, industry_cd,
                      industry_class_cd, province_cd, city_cd, district_cd, src_sys_id, eng_report_fg,
                      cresta_zone_cd, sub_sic_cd, loc_status_cd, survey_dt, surveyed_by, block_no)
VALUES ('W900000018', '1', 1, 1, NULL, 0, '000000', 0, '88 Century Avenue', '88 Century Avenue', 'Tower B', 'Lujiazui',
        'Shanghai', 'Pudong', 'Shanghai', 'China', '200120', 'CN', 'Y', 'NS', '001', 'CHN001', 'DEMO', 'L401', 'Y',
        '12', '1203', '7374', 'SRV', '31', '3101', '15', '2', 'Y', 'CHN_31', '74', 'N', '2026-09-15T00:00:00.000',
        'Zhang Wei', NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, policy_no, certificate_no, renewal_cert_no,
                      endorsement_no, loc_nm, addr_line_1, addr_line_2, addr_line_3, city_nm, district_nm,
                      province_nm, country_nm, postal_cd, country_cd, location_fg, app_mode_cd, policy_iss_off_cd,
                      ref_group_cd, userid_cd, local_occ_cd, key_loc_fg, floor_no, room_no, industry_cd,
                      industry_class_cd, province_cd, city_cd, district_cd, src_sys_id, eng_report_fg,
                      cresta_zone_cd, sub_sic_cd, loc_status_cd, survey_dt, surveyed_by, block_no)
VALUES ('W900000018', '1', 2, 1, NULL, 0, '000000', 0, '20 Queen''s Road Central', '20 Queen''s Road Central',
        'Cheung Kong Center', '', 'Hong Kong', 'Central', 'Hong Kong Island', 'Hong Kong', '', 'HK', 'Y', 'NS', '001',
        'CHN001', 'DEMO', 'L301', 'N', 'G', '', '5311', 'RET', '', '', '', '2', 'N', '', '31', 'E', NULL, '', NULL);

